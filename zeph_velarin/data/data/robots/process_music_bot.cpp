#include "data/data/robots/process_music_bot.h"

#include "app_api/rtc_service_audio.h"
#include "data/data/provider_support.h"
#include "data/data/user_data_provider.h"
#include "data/sdk/rtc/rtc_service.h"
#include "logging/logger.h"
#include "process_extend/process_runner.h"
#include "process_extend/process_waits.h"
#include "timing/durations.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTimer>

#include <unistd.h>

#include <utility>

namespace zeph {

using json_qt::Json;
using namespace std::chrono_literals;

namespace {

const QString kProcessName = QStringLiteral("wendro_music_bot");

void processMusicBotLog(const QString &text)
{
    logging::Logger(QStringLiteral("MusicBotServiceBase"))
        .info(QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + u' ' + text);
}

MusicBotCommandResponse failure(const QString &command, const QString &commandId, const QString &reason)
{
    return {command, commandId, Json{{"status", "failed"}, {"reason", reason}}};
}

} // namespace

ProcessMusicBot::ProcessMusicBot(QString program, QObject *parent)
    : QObject(parent)
    , m_program(std::move(program))
{
}

ProcessMusicBot::~ProcessMusicBot()
{
    if (m_process) {
        // Nothing of ours may outlive this object: the bot goes now, not after a grace time.
        m_process->disconnect(this);
        process_extend::killAndRelease(m_process);
    }
}

QString ProcessMusicBot::newCommandId()
{
    const qint64 micros = QDateTime::currentDateTimeUtc().toMSecsSinceEpoch() * 1000;
    return QString::number(micros) + u'_' + QString::number(QRandomGenerator::global()->bounded(1000000));
}

QByteArray ProcessMusicBot::encode(const QString &command, const QString &commandId, const Json &data)
{
    const Json object{{"command", command}, {"commandId", commandId}, {"commandData", data}};
    return json_qt::dumpBytes(object) + '\n';
}

qint64 ProcessMusicBot::processId() const
{
    return m_process ? m_process->processId() : 0;
}

bool ProcessMusicBot::isMusicBotWorking() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

void ProcessMusicBot::sweepOrphans() const
{
    // A bot whose client died keeps running only when it hangs (it ends when its input closes);
    // such an orphan of this user is ended. Bots other clients still drive are left alone.
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric) {
            continue;
        }
        QFile status(proc.filePath(entry + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly)) {
            continue;
        }
        QString name;
        qint64 parent = -1;
        qint64 owner = -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Name:")) {
                name = QString::fromUtf8(line.mid(5).trimmed());
            } else if (line.startsWith("PPid:")) {
                parent = line.mid(5).trimmed().toLongLong();
            } else if (line.startsWith("Uid:")) {
                owner = line.mid(4).trimmed().split('\t').value(0).toLongLong();
            }
        }
        if (name == kProcessName && parent == 1 && owner == qint64(::getuid())) {
            processMusicBotLog(QStringLiteral("ending a leftover bot ") + entry);
            process_extend::ProcessRunner::taskKill(pid);
        }
    }
}

bool ProcessMusicBot::initialize()
{
    if (isMusicBotWorking()) {
        return true;
    }
    sweepOrphans();
    auto *process = new QProcess(this);
    if (m_environment) {
        process->setProcessEnvironment(*m_environment);
    }
    process->setProgram(m_program);
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process] {
        if (process == m_process) {
            handleOutput(process->readAllStandardOutput());
        }
    });
    connect(process, &QProcess::readyReadStandardError, this, [process] {
        processMusicBotLog(QStringLiteral("stderr ") + QString::fromUtf8(process->readAllStandardError()).trimmed());
    });
    connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus status) {
        if (process != m_process) {
            return;
        }
        processMusicBotLog(QStringLiteral("%1 ended, code %2%3").arg(kProcessName).arg(code)
                .arg(status == QProcess::CrashExit ? QStringLiteral(" (crashed)") : QString()));
        endBot(false);
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || process != m_process) {
            return;
        }
        const QString message = QStringLiteral("run process %1 failed ").arg(kProcessName) + process->errorString();
        processMusicBotLog(message);
        process_extend::ProcessRunner::reportFailure(QStringLiteral("music bot"), message);
        endBot(false);
    });
    m_process = process;
    m_reader.clear();
    m_needsEnterRoom = true;
    process->start(QIODevice::ReadWrite);
    return isMusicBotWorking();
}

void ProcessMusicBot::sendCommand(const QString &command, Json data, ResponseCallback callback)
{
    if (!isMusicBotWorking()) {
        processMusicBotLog(QStringLiteral("sendCommand failed process is not working ") + command);
        if (callback) {
            failWaiting({{newCommandId(), std::move(callback)}});
        }
        return;
    }
    const QString commandId = newCommandId();
    QByteArray line = encode(command, commandId, data);
    processMusicBotLog(QStringLiteral("sendCommand ") + json_qt::dump(maskedForLog(
            Json{{"command", command}, {"commandId", commandId}, {"commandData", std::move(data)}})));
    enqueue({command, commandId, std::move(line), std::move(callback)});
}

void ProcessMusicBot::enqueue(Pending pending)
{
    m_queue.append(std::move(pending));
    if (!m_queueRunning) {
        m_queueRunning = true;
        QTimer::singleShot(timing::scaled(100ms), Qt::PreciseTimer, this, &ProcessMusicBot::writeNext);
    }
}

void ProcessMusicBot::writeNext()
{
    if (m_queue.isEmpty()) {
        m_queueRunning = false;
        return;
    }
    Pending pending = m_queue.takeFirst();
    if (!isMusicBotWorking()) {
        processMusicBotLog(QStringLiteral("write %1 failed stdio is not connected").arg(pending.command));
        if (pending.callback) {
            failWaiting({{pending.commandId, pending.callback}});
        }
    } else {
        m_process->write(pending.line);
        if (pending.callback) {
            m_callbacks.insert(pending.commandId, std::move(pending.callback));
        }
        Q_EMIT commandWritten(pending.command, pending.commandId);
    }
    if (m_queue.isEmpty()) {
        m_queueRunning = false;
    } else {
        QTimer::singleShot(timing::scaled(100ms), Qt::PreciseTimer, this, &ProcessMusicBot::writeNext);
    }
}

void ProcessMusicBot::handleOutput(const QByteArray &bytes)
{
    const QList<QByteArray> lines = m_reader.feed(bytes);
    const QPointer<QObject> alive(this);
    for (const QByteArray &line : lines) {
        const auto response = MusicBotCommandResponse::decode(line);
        if (!response) {
            processMusicBotLog(QStringLiteral("receiveCommand decode command error: not one reply object: ")
                + QString::fromUtf8(line.left(200)));
            killMusicBot();
            return;
        }
        handleReply(*response);
        if (!alive || !m_process) {
            return;
        }
    }
    if (m_reader.overflowed()) {
        processMusicBotLog(QStringLiteral("receiveCommand decode command error: a line longer than the limit"));
        killMusicBot();
    }
}

void ProcessMusicBot::handleReply(const MusicBotCommandResponse &response)
{
    const QString text = json_qt::dump(maskedForLog(response.toJson()));
    if (!response.isSuccess()) {
        processMusicBotLog(QStringLiteral("receiveCommand failed ") + text);
    }
    if (response.isEnterRoom()) {
        m_needsEnterRoom = !response.isSuccess();
    } else if (response.isExitRoom()) {
        m_needsEnterRoom = response.isSuccess();
    }
    processMusicBotLog(QStringLiteral("receiveCommand success ") + text);
    const ResponseCallback callback = m_callbacks.take(response.commandId);
    if (callback) {
        callback(response);
    }
}

bool ProcessMusicBot::killMusicBot()
{
    if (!m_process) {
        return false;
    }
    endBot(true);
    return true;
}

void ProcessMusicBot::endBot(bool orderly)
{
    QPointer<QProcess> process = std::exchange(m_process, nullptr);
    m_needsEnterRoom = true;
    m_reader.clear();
    QList<std::pair<QString, ResponseCallback>> waiting;
    for (auto it = m_callbacks.begin(); it != m_callbacks.end(); ++it) {
        waiting.append({it.key(), it.value()});
    }
    m_callbacks.clear();
    for (Pending &pending : m_queue) {
        if (pending.callback) {
            waiting.append({pending.commandId, std::move(pending.callback)});
        }
    }
    m_queue.clear();
    if (process) {
        process->disconnect(this);
        if (orderly && process->state() != QProcess::NotRunning) {
            // Asked first (its input closes, then a terminate); force-ended by id after 1 s.
            const qint64 pid = process->processId();
            process->closeWriteChannel();
            process->terminate();
            QTimer::singleShot(timing::scaledGuard(1000ms), process, [process, pid] {
                if (process && process->state() != QProcess::NotRunning) {
                    processMusicBotLog(QStringLiteral("force-ending %1 ").arg(kProcessName) + QString::number(pid));
                    process_extend::ProcessRunner::taskKill(pid);
                }
            });
            connect(process, &QProcess::finished, process, &QObject::deleteLater);
        } else {
            process->deleteLater();
        }
    }
    failWaiting(std::move(waiting));
    Q_EMIT botEnded();
}

void ProcessMusicBot::failWaiting(QList<std::pair<QString, ResponseCallback>> waiting)
{
    if (waiting.isEmpty()) {
        return;
    }
    // Answered on the next turn: a callback may start a new bot, which must not happen while
    // the old one is being taken apart.
    QTimer::singleShot(0, this, [waiting = std::move(waiting)] {
        for (const auto &[commandId, callback] : waiting) {
            callback(failure(QString(), commandId, QStringLiteral("the bot ended")));
        }
    });
}

void ProcessMusicBot::playMusic()
{
    if (isMusicBotWorking()) {
        sendCommand(QStringLiteral("resumeMusic"), Json::object());
    }
}

void ProcessMusicBot::pauseMusic()
{
    if (isMusicBotWorking()) {
        sendCommand(QStringLiteral("pauseMusic"), Json::object());
    }
}

QCoro::Task<> ProcessMusicBot::quitRoomAndKillBot()
{
    if (!isMusicBotWorking() || m_needsEnterRoom) {
        killMusicBot();
        co_return;
    }
    const QPointer<QProcess> process = m_process;
    const QPointer<ProcessMusicBot> self(this);
    sendCommand(QStringLiteral("exitRoom"), Json::object(), [self, process](const MusicBotCommandResponse &) {
        if (self && process && self->m_process == process) {
            self->killMusicBot();
        }
    });
    // A bot that does not answer is ended anyway.
    QTimer::singleShot(timing::scaledGuard(2000ms), this, [this, process] {
        if (process && m_process == process) {
            processMusicBotLog(QStringLiteral("exitRoom got no reply"));
            killMusicBot();
        }
    });
    co_return;
}

void ProcessMusicBot::prepareMusic(const QString &playToken, PrepareCallback callback, const QString &songId)
{
    initialize();
    const QPointer<ProcessMusicBot> self(this);
    sendCommand(QStringLiteral("preloadMusic"), Json{{"musicId", songId}, {"playToken", playToken}},
                [self, callback = std::move(callback)](const MusicBotCommandResponse &response) {
                    if (!self || !callback || response.commandId == self->m_lastPreparedId) {
                        return;
                    }
                    self->m_lastPreparedId = response.commandId;
                    callback(Json{{"status", response.isSuccess() ? "PREPARE_SUCCESS" : "PREPARE_FAILED"}});
                });
}

QCoro::Task<> ProcessMusicBot::createMusic(QString requesterUid, QString playToken, QString roomId, QString songId)
{
    initialize();
    if (requesterUid != providers::currentUid()) {
        killMusicBot();
        co_return;
    }
    const QPointer<ProcessMusicBot> self(this);
    if (m_needsEnterRoom) {
        auto loading = UserDataProvider::instance().getRobotInfo(RobotType::clientMusic);
        const RobotUserPtr robot = co_await std::move(loading);
        if (!self) {
            co_return;
        }
        if (!robot || robot->uid.isEmpty()) {
            processMusicBotLog(QStringLiteral("robot info error!"));
            co_return;
        }
        const QString robotId = robot->uid;
        const QString uid = providers::currentUid();
        const QString signature = providers::currentSignature();
        auto asking = providers::guarded(
            [=] { return app_api::RTCServiceAudio().getUserSig(uid, signature, robotId, roomId); });
        const Json data = providers::okData(co_await std::move(asking));
        if (!self) {
            co_return;
        }
        const auto appId = data.is_object() ? data.find("appId") : data.end();
        const QString userSig = json_qt::textOr(data, "userSign");
        if (!data.is_object() || appId == data.end() || !appId->is_number_integer() || userSig.isEmpty()) {
            processMusicBotLog(QStringLiteral("get userSig failed"));
            co_return;
        }
        initialize();
        sendCommand(QStringLiteral("enterRoom"),
                    Json{{"userId", robotId}, {"roomId", roomId}, {"userSig", userSig}, {"appId", appId->get<qint64>()}});
    }
    pauseMusic();
    sendCommand(QStringLiteral("playMusic"), Json{{"musicId", songId}, {"playToken", playToken}});
}

QCoro::Task<bool> ProcessMusicBot::clientMusicBotIn()
{
    auto loading = UserDataProvider::instance().getRobotInfo(RobotType::clientMusic);
    const RobotUserPtr robot = co_await std::move(loading);
    co_return robot && !robot->uid.isEmpty() && RTCService().isUserIn(robot->uid);
}

} // namespace zeph
