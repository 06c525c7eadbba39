#include "client_session/client_sandbox.h"

#include "client_session/test_service_process.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#ifndef WENDRO_SOURCE_DIR
#error "WENDRO_SOURCE_DIR must name the source folder (for the engine's seed)"
#endif

namespace client_session {

QStringList severeLogLines(const ClientSandbox &box)
{
    QStringList lines;
    QDirIterator files(box.home, {QStringLiteral("*.log")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.contains("| SEVERE |") || line.contains("| SHOUT |")) {
                lines.append(QString::fromUtf8(line));
            }
        }
    }
    return lines;
}

ClientSandbox ClientSandbox::make(const QString &root, const QString &name)
{
    ClientSandbox box;
    QDir(root).mkpath(name + QStringLiteral("/home"));
    QDir(root).mkpath(name + QStringLiteral("/runtime"));
    box.home = root + u'/' + name + QStringLiteral("/home");
    box.runtime = root + u'/' + name + QStringLiteral("/runtime");
    QFile::setPermissions(box.runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    box.marks = root + u'/' + name + QStringLiteral("/marks");
    return box;
}

QProcessEnvironment clientEnvironment(const TestServiceProcess &service, const ClientSandbox &box,
                                      const QString &display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("HOME"), box.home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), box.runtime);
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.remove(QStringLiteral("XDG_CACHE_HOME"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("WENDRO_START_MARKS"), box.marks);
    env.insert(QStringLiteral("ZEPH_DEV_ENABLED_LOCAL"), QStringLiteral("true"));
    env.insert(QStringLiteral("ZEPH_DEV_GO_HTTP_BASE"), service.httpUrl());
    env.insert(QStringLiteral("ZEPH_DEV_VERSION_HTTP_BASE"), service.httpUrl());
    env.insert(QStringLiteral("ZEPH_DEV_TRACKING_HTTP_BASE"), service.httpUrl());
    env.insert(QStringLiteral("ZEPH_DEV_WEBSOCKET"), service.wsUrl());
    env.insert(QStringLiteral("WENDRO_RTC_ROOM_SERVER"), service.rtcUrl());
    env.insert(QStringLiteral("ZEPH_DEV_GO_SOCKET_IP"), QStringLiteral("127.0.0.1"));
    env.insert(QStringLiteral("ZEPH_DEV_GO_SOCKET_PORT"), service.wsUrl().section(u':', -1));
    env.insert(QStringLiteral("ZEPH_DEV_DISABLE_SENTRY"), QStringLiteral("true"));
    // As `scripts/run-local`: pushes come over the service's WebSocket, since the stand-in engine
    // holds no connection to the service.
    if (!env.contains(QStringLiteral("ZEPH_DEV_ENABLED_WEBSOCKET"))) {
        env.insert(QStringLiteral("ZEPH_DEV_ENABLED_WEBSOCKET"), QStringLiteral("true"));
    }
    // Several clients may run side by side; the loopback invitation server's fixed ports are
    // not what their drivers look at.
    env.insert(QStringLiteral("ZEPH_DISABLE_LOCAL_HTTP_SERVER"), QStringLiteral("true"));
    env.insert(QStringLiteral("CORVANE_SEED_FILE"), QStringLiteral(WENDRO_SOURCE_DIR "/scripts/seed/seed.json"));
    return env;
}

bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo &entry : source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + entry.fileName();
        if (entry.isDir()) {
            if (!copyTree(entry.absoluteFilePath(), target)) {
                return false;
            }
        } else if (!QFile::copy(entry.absoluteFilePath(), target)) {
            return false;
        }
    }
    return true;
}

} // namespace client_session
