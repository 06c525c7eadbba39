// The stand-in music bot: reads one JSON command per line on standard input and answers each on
// standard output; ends when its input closes.
#include "music_bot_program.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <iostream>
#include <string>
#include <thread>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    music_bot::MusicBotProgram program(music_bot::Modes::fromEnvironment());
    // Standard input is read on a thread of its own; each line is handled on the main thread.
    std::thread reader([&program] {
        std::string line;
        while (std::getline(std::cin, line)) {
            const QByteArray bytes = QByteArray::fromStdString(line);
            QMetaObject::invokeMethod(&program, [&program, bytes] { program.handleLine(bytes); }, Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    });
    reader.detach();
    const int code = QCoreApplication::exec();
    std::fflush(stdout);
    std::_Exit(code);
}
