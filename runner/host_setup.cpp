#include "runner/host_setup.h"

#include <QStringDecoder>

namespace runner {

QList<QByteArray> applicationArguments(int argc, char **argv)
{
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr) {
            arguments.append(QByteArray());
            continue;
        }
        QStringDecoder decode(QStringDecoder::System, QStringDecoder::Flag::Stateless);
        const QString text = decode(QByteArray(argv[i]));
        arguments.append(decode.hasError() ? QByteArray() : text.toUtf8());
    }
    return arguments;
}

QByteArray preferredPlatform(const QProcessEnvironment &environment)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()) {
        return {};
    }
    if (!environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() && !environment.value(QStringLiteral("DISPLAY")).isEmpty()) {
        return QByteArrayLiteral("xcb");
    }
    return {};
}

void choosePlatform()
{
    const QByteArray platform = preferredPlatform(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform);
    }
}

} // namespace runner
