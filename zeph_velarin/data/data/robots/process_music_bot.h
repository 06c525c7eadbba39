#pragma once

#include "data/data/robots/music_bot_operate.h"
#include "data/data/robots/music_bot_reply.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <optional>

namespace zeph {

/// The local music bot program: starts it, writes its commands (one JSON line each, at least
/// 100 ms apart), hands each reply line to the callback of its command id, and ends it. Only the
/// process this object started counts as running; an orphaned bot of this user is ended before a
/// new one starts.
class ProcessMusicBot final : public QObject, public MusicBotOperate {
    Q_OBJECT

public:
    using ResponseCallback = std::function<void(const MusicBotCommandResponse &)>;

    /// `program` is the bot's path (`PathService::botPath` in the application).
    explicit ProcessMusicBot(QString program, QObject *parent = nullptr);
    ~ProcessMusicBot() override;

    [[nodiscard]] bool isMusicBotWorking() const override;
    void playMusic() override;
    void pauseMusic() override;
    QCoro::Task<> quitRoomAndKillBot() override;
    void prepareMusic(const QString &playToken, PrepareCallback callback, const QString &songId) override;
    QCoro::Task<> createMusic(QString requesterUid, QString playToken, QString roomId, QString songId) override;

    /// Starts the bot unless ours runs; true when it runs afterwards.
    bool initialize();
    /// Queues the command; dropped (and logged) when no bot runs. The callback gets the reply
    /// with the command's id, or a failure when the bot ends first.
    void sendCommand(const QString &command, json_qt::Json data, ResponseCallback callback = {});
    /// Ends our bot: asked to end, force-ended after 1 s. False when none was started.
    bool killMusicBot();
    /// Whether the robot user of the client music type is in the current voice room.
    QCoro::Task<bool> clientMusicBotIn();

    [[nodiscard]] bool needsEnterRoom() const { return m_needsEnterRoom; }
    [[nodiscard]] qint64 processId() const;
    /// The bot's environment (the inherited one when none is set).
    void setEnvironment(std::optional<QProcessEnvironment> environment) { m_environment = std::move(environment); }
    /// Reply lines the framing turned up, decoded or not, in order.
    void handleOutput(const QByteArray &bytes);

    /// A fresh command id: microseconds since the epoch, "_", a random number below 1,000,000.
    [[nodiscard]] static QString newCommandId();
    /// The command line written for a command: keys "command", "commandId", "commandData".
    [[nodiscard]] static QByteArray encode(const QString &command, const QString &commandId, const json_qt::Json &data);

Q_SIGNALS:
    /// A command line went to the bot's input.
    void commandWritten(const QString &command, const QString &commandId);
    /// The bot ended or was ended (by us or on its own).
    void botEnded();

private:
    struct Pending {
        QString command;
        QString commandId;
        QByteArray line;
        ResponseCallback callback;
    };

    void enqueue(Pending pending);
    void writeNext();
    void handleReply(const MusicBotCommandResponse &response);
    void endBot(bool orderly);
    void failWaiting(QList<std::pair<QString, ResponseCallback>> waiting);
    void sweepOrphans() const;

    QString m_program;
    std::optional<QProcessEnvironment> m_environment;
    QPointer<QProcess> m_process;
    MusicBotReplyReader m_reader;
    QList<Pending> m_queue;
    bool m_queueRunning = false;
    QHash<QString, ResponseCallback> m_callbacks;
    bool m_needsEnterRoom = true;
    QString m_lastPreparedId;
};

} // namespace zeph
