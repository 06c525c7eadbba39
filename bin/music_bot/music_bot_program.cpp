#include "music_bot_program.h"

#include "rtc_standin/trtc_sdk.h"
#include "rtc_standin/trtc_types.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QPointer>
#include <QProcessEnvironment>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace music_bot {

using json_qt::Json;

Modes Modes::fromEnvironment()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList words = environment.value(QStringLiteral("WENDRO_MUSIC_BOT_MODE")).split(u',', Qt::SkipEmptyParts);
    Modes modes;
    modes.fail = words.contains(QStringLiteral("fail"));
    modes.delay = words.contains(QStringLiteral("delay"));
    modes.garbage = words.contains(QStringLiteral("garbage"));
    modes.split = words.contains(QStringLiteral("split"));
    modes.doubled = words.contains(QStringLiteral("doubled"));
    modes.ignoreExit = words.contains(QStringLiteral("ignore-exit"));
    modes.crash = words.contains(QStringLiteral("crash"));
    bool ok = false;
    const int delay = environment.value(QStringLiteral("WENDRO_MUSIC_BOT_DELAY_MS")).toInt(&ok);
    if (ok && delay >= 0) {
        modes.delayMs = delay;
    }
    return modes;
}

MusicBotProgram::MusicBotProgram(Modes modes, QObject *parent)
    : QObject(parent)
    , m_modes(modes)
{
}

MusicBotProgram::~MusicBotProgram() = default;

void MusicBotProgram::handleLine(const QByteArray &line)
{
    if (line.trimmed().isEmpty()) {
        return;
    }
    if (m_modes.crash) {
        std::abort();
    }
    m_lineReceivedAt = QDateTime::currentMSecsSinceEpoch();
    const auto parsed = json_qt::parse(line);
    if (!parsed || !parsed->is_object()) {
        std::fprintf(stderr, "not a command object\n");
        return;
    }
    const QString command = json_qt::textOr(*parsed, "command");
    const QString commandId = json_qt::textOr(*parsed, "commandId");
    const Json data = json_qt::objectOr(*parsed, "commandData");
    std::fprintf(stderr, "received %s %s\n", qPrintable(command), qPrintable(commandId));
    if (command == QLatin1String("enterRoom")) {
        enterRoom(commandId, data);
    } else if (command == QLatin1String("preloadMusic")) {
        preload(commandId, data);
    } else if (command == QLatin1String("playMusic")) {
        play(commandId);
    } else if (command == QLatin1String("pauseMusic")) {
        if (m_sdk) {
            m_sdk->muteLocalAudio(true);
        }
        reply(command, commandId, Json{{"status", "success"}});
    } else if (command == QLatin1String("resumeMusic")) {
        if (m_sdk) {
            m_sdk->muteLocalAudio(false);
        }
        reply(command, commandId, Json{{"status", "success"}});
    } else if (command == QLatin1String("exitRoom")) {
        exitRoom(commandId);
    } else {
        reply(command, commandId, Json{{"status", "unknownCommand"}});
    }
}

void MusicBotProgram::enterRoom(const QString &commandId, const Json &data)
{
    if (!m_sdk) {
        m_sdk = new rtc_standin::TrtcSdk(this);
        m_sdk->setLogLevel(5);
    }
    rtc_standin::TrtcParams params;
    params.sdkAppId = static_cast<int>(json_qt::intOr(data, "appId"));
    params.userId = json_qt::textOr(data, "userId");
    params.userSig = json_qt::textOr(data, "userSig");
    params.strRoomId = json_qt::textOr(data, "roomId");
    auto *watcher = new QFutureWatcher<int>(this);
    connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher, commandId] {
        const int result = watcher->result();
        watcher->deleteLater();
        m_entered = result > 0;
        startAudioIfWanted();
        if (result > 0) {
            reply(QStringLiteral("enterRoom"), commandId, Json{{"status", "success"}});
        } else {
            reply(QStringLiteral("enterRoom"), commandId, Json{{"status", "error"}, {"code", result}});
        }
    });
    watcher->setFuture(m_sdk->enterRoom(params, rtc_standin::scene::kAudioCall));
}

void MusicBotProgram::preload(const QString &commandId, const Json &data)
{
    const QString musicId = json_qt::textOr(data, "musicId");
    // Progress lines answer no command of their own: they carry an id nobody waits for.
    reply(QStringLiteral("songDownLoadProgress"), commandId + QStringLiteral("_progress"),
          Json{{"status", "success"}, {"musicId", musicId}, {"progress", 50}});
    QTimer::singleShot(200, this, [this, commandId, musicId, receivedAt = m_lineReceivedAt] {
        reply(QStringLiteral("songReady"), commandId,
              Json{{"status", "success"}, {"musicId", musicId}, {"receivedAtMs", receivedAt}});
    });
}

void MusicBotProgram::play(const QString &commandId)
{
    m_wantPlay = true;
    startAudioIfWanted();
    if (m_sdk) {
        m_sdk->muteLocalAudio(false);
    }
    reply(QStringLiteral("playMusic"), commandId, Json{{"status", "success"}});
}

void MusicBotProgram::startAudioIfWanted()
{
    // A play may arrive while the room is still being entered: the melody starts once inside.
    if (!m_sdk || !m_entered || !m_wantPlay || m_playing) {
        return;
    }
    m_playing = true;
    m_sdk->setAudioCaptureVolume(0);
    m_sdk->startLocalAudio(3);
    m_sdk->startSystemAudioLoopback(QStringLiteral("melody"));
    m_sdk->setSystemAudioLoopbackVolume(100);
}

void MusicBotProgram::exitRoom(const QString &commandId)
{
    if (m_modes.ignoreExit) {
        return;
    }
    m_playing = false;
    m_wantPlay = false;
    m_entered = false;
    if (m_sdk && m_sdk->isInRoom()) {
        m_sdk->stopSystemAudioLoopback();
        m_sdk->stopLocalAudio();
        m_sdk->exitRoom();
    }
    reply(QStringLiteral("exitRoom"), commandId, Json{{"status", "success"}});
}

void MusicBotProgram::reply(const QString &command, const QString &commandId, Json data)
{
    if (m_modes.fail) {
        data["status"] = "failed";
    }
    if (!data.contains("receivedAtMs")) {
        data["receivedAtMs"] = m_lineReceivedAt;
    }
    const Json object{{"command", command}, {"commandId", commandId}, {"commandResponseData", std::move(data)}};
    QByteArray line = json_qt::dumpBytes(object) + '\n';
    if (m_modes.garbage && !m_garbageSent) {
        m_garbageSent = true;
        line = QByteArrayLiteral("this is not a reply\n");
    }
    auto send = [this, line] {
        if (m_modes.doubled) {
            m_held += line;
            if (m_held.count('\n') >= 2) {
                write(std::exchange(m_held, {}));
            }
            return;
        }
        if (m_modes.split) {
            const qsizetype half = line.size() / 2;
            write(line.left(half));
            QThread::msleep(30);
            write(line.mid(half));
            return;
        }
        write(line);
    };
    if (m_modes.delay) {
        QTimer::singleShot(m_modes.delayMs, this, send);
    } else {
        send();
    }
}

void MusicBotProgram::write(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace music_bot
