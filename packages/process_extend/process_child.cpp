// A child program for the runner's tests: writes its arguments and a few environment values
// as JSON to the file named by PROCESS_CHILD_OUT, prints to both channels, then sleeps or exits
// with the code PROCESS_CHILD_EXIT asks for.
#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    QJsonArray arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    QJsonObject out{{"arguments", arguments}};
    for (const char *name : {"PROCESS_CHILD_VALUE", "ZEPH_DEV_DISABLED_SINGLE_INSTANCED", "PATH"}) {
        if (qEnvironmentVariableIsSet(name)) {
            out.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
        }
    }
    const QString path = qEnvironmentVariable("PROCESS_CHILD_OUT");
    if (!path.isEmpty()) {
        QFile file(path + QStringLiteral(".part"));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QJsonDocument(out).toJson());
            file.close();
            file.rename(path); // readers never see half a file
        }
    }
    std::fputs("to standard output\n", stdout);
    std::fputs("child complains\n", stderr);
    const int sleepMs = qEnvironmentVariableIntValue("PROCESS_CHILD_SLEEP_MS");
    if (sleepMs > 0) {
        QThread::msleep(sleepMs);
    }
    return qEnvironmentVariableIntValue("PROCESS_CHILD_EXIT");
}
