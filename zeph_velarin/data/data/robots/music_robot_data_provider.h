#pragma once

#include "data/data/robots/music_bot_operate.h"
#include "data/models/robot_playing_data.h"
#include "data/models/client_music_bot_prepare_data.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <utility>

namespace zeph {

/// A song request "name;;artist" split at every ";;": the first part and the rest rejoined.
struct SongRequest {
    QString songName;
    QString artist;
    [[nodiscard]] static SongRequest parse(const QString &text);
    friend bool operator==(const SongRequest &, const SongRequest &) = default;
};

/// The music robot of a voice channel: the server's client-music-robot calls, and the local bot
/// program unless ZEPH_DEV_FORCED_AGORA is on. Play tokens never reach a log line.
class MusicRobotDataProvider {
public:
    [[nodiscard]] static MusicRobotDataProvider &instance();

    /// "AG" with ZEPH_DEV_FORCED_AGORA, else "TR".
    [[nodiscard]] static QString channelVender();

    QCoro::Task<std::optional<ClientMusicBotPrepareData>> clientPrepare(QString areaId, QString channelId, QString request);
    /// Nothing unless all five fields are texts and "songEndTime" is a decimal integer.
    QCoro::Task<std::optional<RobotPlayingData>> fetchClientMusicRobotPlaying(QString areaId, QString channelId);
    QCoro::Task<bool> clientPlay(QString areaId, QString channelId);
    QCoro::Task<bool> clientPause(QString areaId, QString channelId);
    QCoro::Task<bool> clientQuit(QString areaId, QString channelId);

    [[nodiscard]] bool isMusicBotWorking() const;
    void playMusic();
    void pauseMusic();
    void closeMusicBot();
    void prepareMusic(const QString &playToken, MusicBotOperate::PrepareCallback callback, const QString &songId);
    QCoro::Task<> createMusic(QString requesterUid, QString playToken, QString channelId, QString songId);
    /// The local preload used with the other engine: (true, nothing).
    [[nodiscard]] std::pair<bool, std::optional<QString>> preloadMusicForAgora() const { return {true, std::nullopt}; }
    [[nodiscard]] std::optional<QString> searchMusicForAgora() const { return std::nullopt; }

    void setMusicBot(std::shared_ptr<MusicBotOperate> bot);

private:
    MusicRobotDataProvider();
    std::shared_ptr<MusicBotOperate> m_bot;
};

/// The lottery command's data.
struct LotteryParam {
    QString activityName;
    QString prize;
    qint64 qty = 0;
    qint64 startTime = 0; ///< seconds since the epoch
    [[nodiscard]] json_qt::Json toJson() const;
};

/// Bot commands from the composer and the lottery dialog, and the chat-bot gate (the time from
/// which the chat bot takes the next question).
class CommandDataProvider {
public:
    static constexpr std::chrono::milliseconds kChatBotGap{10000};

    [[nodiscard]] static CommandDataProvider &instance();

    QCoro::Task<bool> sendLotteryCommand(QString areaId, QString channelId, LotteryParam param);
    /// A success moves the gate 10 s ahead of now.
    QCoro::Task<bool> sendChatBotCommand(QString question, QString areaId, QString channelId);
    [[nodiscard]] qint64 chatBotCommandTimestampAvailable() const { return m_chatBotGate; }
    QCoro::Task<bool> sendClientMusicBotCommand(QString areaId, QString channelId, QString playToken,
                                                QString prepareStatus, QString singerName, QString songId,
                                                QString songName, qint64 songTime);

    /// Test-only: the gate back to now.
    void resetForTest();

private:
    CommandDataProvider();
    QCoro::Task<bool> send(QString type, QString areaId, QString channelId, json_qt::Json data);
    qint64 m_chatBotGate = 0;
};

} // namespace zeph
