#include "data/data/robots/music_robot_data_provider.h"

#include "app_api/robot_service.h"
#include "data/data/provider_support.h"
#include "env_service/env_service.h"
#include "logging/logger.h"
#include "timing/durations.h"

#include <QDateTime>
#include <QRegularExpression>

namespace zeph {

namespace {

logging::Logger musicLog() { return logging::Logger(QStringLiteral("data.robot.music")); }
logging::Logger commandLog() { return logging::Logger(QStringLiteral("data.command.robot")); }

const QString kSeparator = QStringLiteral(";;");

} // namespace

SongRequest SongRequest::parse(const QString &text)
{
    QStringList parts = text.split(kSeparator);
    const QString name = parts.takeFirst();
    return {name, parts.join(kSeparator)};
}

MusicRobotDataProvider::MusicRobotDataProvider()
    : m_bot(std::make_shared<NoMusicBot>())
{
}

MusicRobotDataProvider &MusicRobotDataProvider::instance()
{
    static MusicRobotDataProvider provider;
    return provider;
}

void MusicRobotDataProvider::setMusicBot(std::shared_ptr<MusicBotOperate> bot)
{
    m_bot = bot ? std::move(bot) : std::make_shared<NoMusicBot>();
}

QString MusicRobotDataProvider::channelVender()
{
    return env_service::EnvService::forcedAgora() ? QStringLiteral("AG") : QStringLiteral("TR");
}

QCoro::Task<std::optional<ClientMusicBotPrepareData>> MusicRobotDataProvider::clientPrepare(QString areaId, QString channelId,
                                                                                            QString request)
{
    musicLog().info(QStringLiteral("clientPrepare"));
    const SongRequest song = SongRequest::parse(request);
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    const QString vender = channelVender();
    auto call = providers::guarded([=] {
        return app_api::RobotService().clientPrepare(channelId, areaId, song.songName, song.artist, vender, uid, signature);
    });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    co_return data.is_object() ? ClientMusicBotPrepareData::fromJson(data) : std::nullopt;
}

QCoro::Task<std::optional<RobotPlayingData>> MusicRobotDataProvider::fetchClientMusicRobotPlaying(QString areaId,
                                                                                                 QString channelId)
{
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+$"));
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded(
        [=] { return app_api::RobotService().clientMusicRobotPlaying(channelId, areaId, uid, signature); });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    const auto playing = data.is_object() ? RobotPlayingData::fromMap(data) : std::nullopt;
    if (playing && !decimal.match(json_qt::textOr(data, "songEndTime")).hasMatch()) {
        providers::reportMalformed(QStringLiteral("music robot playing"), QStringLiteral("songEndTime is not decimal"));
        co_return std::nullopt;
    }
    co_return playing;
}

QCoro::Task<bool> MusicRobotDataProvider::clientPlay(QString areaId, QString channelId)
{
    musicLog().info(QStringLiteral("clientPlay"));
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::RobotService().clientPlay(channelId, areaId, uid, signature); });
    co_return (co_await std::move(call)).status;
}

QCoro::Task<bool> MusicRobotDataProvider::clientPause(QString areaId, QString channelId)
{
    musicLog().info(QStringLiteral("pause"));
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::RobotService().clientPause(channelId, areaId, uid, signature); });
    co_return (co_await std::move(call)).status;
}

QCoro::Task<bool> MusicRobotDataProvider::clientQuit(QString areaId, QString channelId)
{
    musicLog().info(QStringLiteral("quit"));
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::RobotService().clientQuit(channelId, areaId, uid, signature); });
    co_return (co_await std::move(call)).status;
}

bool MusicRobotDataProvider::isMusicBotWorking() const
{
    return !env_service::EnvService::forcedAgora() && m_bot->isMusicBotWorking();
}

void MusicRobotDataProvider::playMusic()
{
    if (!env_service::EnvService::forcedAgora()) {
        m_bot->playMusic();
    }
}

void MusicRobotDataProvider::pauseMusic()
{
    if (!env_service::EnvService::forcedAgora()) {
        m_bot->pauseMusic();
    }
}

void MusicRobotDataProvider::closeMusicBot()
{
    if (!env_service::EnvService::forcedAgora()) {
        m_bot->quitRoomAndKillBot();
    }
}

void MusicRobotDataProvider::prepareMusic(const QString &playToken, MusicBotOperate::PrepareCallback callback,
                                          const QString &songId)
{
    m_bot->prepareMusic(playToken, std::move(callback), songId);
}

QCoro::Task<> MusicRobotDataProvider::createMusic(QString requesterUid, QString playToken, QString channelId,
                                                  QString songId)
{
    const std::shared_ptr<MusicBotOperate> bot = m_bot;
    auto task = bot->createMusic(std::move(requesterUid), std::move(playToken), std::move(channelId), std::move(songId));
    co_await std::move(task);
}

json_qt::Json LotteryParam::toJson() const
{
    return json_qt::Json{{"activityName", activityName}, {"prize", prize}, {"qty", qty}, {"startTime", startTime}};
}

CommandDataProvider::CommandDataProvider()
    : m_chatBotGate(QDateTime::currentMSecsSinceEpoch())
{
}

CommandDataProvider &CommandDataProvider::instance()
{
    static CommandDataProvider provider;
    return provider;
}

void CommandDataProvider::resetForTest() { m_chatBotGate = QDateTime::currentMSecsSinceEpoch(); }

QCoro::Task<bool> CommandDataProvider::send(QString type, QString areaId, QString channelId, json_qt::Json data)
{
    // Questions, lottery texts and play tokens stay out of the log.
    commandLog().info(QStringLiteral("send ") + type);
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    const QString text = json_qt::dump(data);
    auto call = providers::guarded(
        [=] { return app_api::RobotService().interactions(type, channelId, areaId, text, uid, signature); });
    co_return (co_await std::move(call)).status;
}

QCoro::Task<bool> CommandDataProvider::sendLotteryCommand(QString areaId, QString channelId, LotteryParam param)
{
    auto task = send(QStringLiteral("LOTTERY_ROBOT"), areaId, channelId, param.toJson());
    co_return co_await std::move(task);
}

QCoro::Task<bool> CommandDataProvider::sendChatBotCommand(QString question, QString areaId, QString channelId)
{
    auto task = send(QStringLiteral("CHAT_ROBOT"), areaId, channelId, json_qt::Json{{"content", question}});
    const bool ok = co_await std::move(task);
    if (ok) {
        m_chatBotGate = QDateTime::currentMSecsSinceEpoch() + timing::scaled(kChatBotGap).count();
    }
    co_return ok;
}

QCoro::Task<bool> CommandDataProvider::sendClientMusicBotCommand(QString areaId, QString channelId, QString playToken,
                                                                 QString prepareStatus, QString singerName,
                                                                 QString songId, QString songName, qint64 songTime)
{
    json_qt::Json data = json_qt::Json::object();
    data["songName"] = songName;
    data["artist"] = singerName;
    data["prepareStatus"] = prepareStatus;
    data["singerName"] = singerName;
    data["songTime"] = songTime;
    data["songId"] = songId;
    data["playToken"] = playToken;
    auto task = send(QStringLiteral("CLIENT_MUSIC_ROBOT"), areaId, channelId, std::move(data));
    co_return co_await std::move(task);
}

} // namespace zeph
