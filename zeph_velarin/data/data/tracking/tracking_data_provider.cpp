#include "data/data/tracking/tracking_data_provider.h"

#include "data/data/area_data_detail_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/tracking/tracking_constant.h"
#include "data/sdk/repository/im_repository.h"
#include "env_service/env_service.h"
#include "etc/error/error_service.h"
#include "logging/logger.h"
#include "timing/durations.h"
#include "timing/signal_within.h"
#include "tracking_service/tracking_event_service.h"

#include <QPointer>

#include <qcoro/qcorotimer.h>

#include <exception>

namespace zeph {

namespace {

constexpr std::chrono::milliseconds kTrackDelay{2000};

logging::Logger logger() { return logging::Logger(QStringLiteral("service.tracking")); }

QCoro::Task<> sendEvent(json_qt::Json data, QString event)
{
    try {
        auto task = tracking_service::TrackingEventService::eventPush(std::move(data), std::move(event),
                                                                       TrackingConstant::commonParam());
        co_await std::move(task);
    } catch (const std::exception &error) {
        // Nobody awaits a usage event: the failure goes to error reporting, as uncaught ones do.
        ErrorService::error(error, QStringLiteral("tracking event"));
    }
}

TrackingDataProvider::Sources cachedSources()
{
    return {[](const QString &channelId) -> std::optional<ChannelTypeDetail> {
                const auto channel = ChannelDataProvider::instance().cachedChannel(channelId);
                return channel ? std::optional(channel->channelType) : std::nullopt;
            },
            [](const QString &areaId) -> std::optional<bool> {
                const auto detail = AreaDataDetailProvider::instance().getCacheById(areaId);
                return detail ? std::optional(detail->isPublic) : std::nullopt;
            },
            [] { return QDateTime::currentDateTime(); }};
}

bool isPrivate(ChannelTypeDetail type)
{
    return type == ChannelTypeDetail::privacyTextChannel || type == ChannelTypeDetail::privacyVoiceChannel;
}

} // namespace

TrackingDataProvider &TrackingDataProvider::instance()
{
    static TrackingDataProvider *provider = new TrackingDataProvider();
    return *provider;
}

TrackingDataProvider::TrackingDataProvider()
    : m_sources(cachedSources())
{
    configureSender();
    subscribeMessageTrack();
}

void TrackingDataProvider::subscribeMessageTrack()
{
    QObject::disconnect(m_messageTrack);
    try {
        m_messageTrack = ImRepository::instance().messageTrackEvent(this, [this](const Message &message) {
            messageTracked(message.common().areaId, message.common().channelId);
        });
    } catch (const std::exception &error) {
        // Without a messaging engine there is no text activity to report.
        logger().warning(QStringLiteral("no message-track events: ") + QString::fromUtf8(error.what()));
    }
}

void TrackingDataProvider::configureSender()
{
    const QString address = env_service::EnvService::enabledLocal()
                                ? env_service::EnvService::trackingHttpBaseUrl().value_or(QString())
                                : tracking_service::TrackingEventService::defaultHost();
    tracking_service::TrackingEventService::configure(address,
                                                      tracking_service::TrackingEventService::defaultAccessToken());
    if (address.isEmpty()) {
        logger().info(QStringLiteral("埋点host为空,不启动埋点"));
    }
}

void TrackingDataProvider::setSources(Sources sources) { m_sources = std::move(sources); }

void TrackingDataProvider::resetForTest()
{
    ++m_generation;
    m_sources = cachedSources();
    m_stickers.clear();
    configureSender();
    subscribeMessageTrack();
}

bool TrackingDataProvider::isPublic(const QString &areaId) const
{
    if (areaId.isEmpty() || !m_sources.areaIsPublic) {
        return false;
    }
    return m_sources.areaIsPublic(areaId).value_or(false);
}

std::optional<bool> TrackingDataProvider::isSecretChannel(const QString &channelId) const
{
    if (!m_sources.channelType) {
        return std::nullopt;
    }
    const auto type = m_sources.channelType(channelId);
    if (!type) {
        return std::nullopt;
    }
    return isPrivate(*type);
}

void TrackingDataProvider::push(json_qt::Json data, const QString &event)
{
    sendEvent(std::move(data), event);
}

void TrackingDataProvider::messageTracked(const QString &areaId, const QString &channelId)
{
    if (areaId.isEmpty()) {
        return;
    }
    imActiveTrack(areaId, channelId, false, true, QString());
}

void TrackingDataProvider::imActiveTrack(const QString &areaId, const QString &channelId, bool askRobot,
                                         bool isGroupChat, const QString &robotType)
{
    imActive(areaId, channelId, askRobot, isGroupChat, robotType);
}

QCoro::Task<bool> TrackingDataProvider::waitOutTrackDelay()
{
    const quint64 generation = m_generation;
    // Ends early when the provider goes, so no wait outlives it (nor reads it afterwards).
    QPointer<TrackingDataProvider> self = this;
    timing::SignalWithin closing(static_cast<QObject *>(this), &QObject::destroyed, timing::scaled(kTrackDelay));
    co_await closing;
    co_return self && generation == m_generation; // a reset in between drops the track
}

QCoro::Task<> TrackingDataProvider::imActive(QString areaId, QString channelId, bool askRobot, bool isGroupChat,
                                             QString robotType)
{
    std::optional<bool> secret;
    if (isGroupChat) {
        if (!co_await waitOutTrackDelay()) {
            co_return;
        }
        secret = isSecretChannel(channelId);
    }
    json_qt::Json data = json_qt::Json::object();
    data["area"] = areaId;
    data["isPublic"] = isPublic(areaId);
    data["channel"] = channelId;
    data["secret"] = secret.value_or(false);
    data["isGroupChat"] = isGroupChat;
    data["askRobot"] = askRobot;
    data["robotType"] = robotType;
    push(std::move(data), QStringLiteral("IM_ACTIVE"));
}

void TrackingDataProvider::voiceActiveTrack(const QString &areaId, const QString &channelId, bool enter)
{
    voiceActive(areaId, channelId, enter);
}

QCoro::Task<> TrackingDataProvider::voiceActive(QString areaId, QString channelId, bool enter)
{
    if (!co_await waitOutTrackDelay()) {
        co_return;
    }
    const auto secret = isSecretChannel(channelId);
    const auto isPublicArea = m_sources.areaIsPublic ? m_sources.areaIsPublic(areaId) : std::nullopt;
    if (!secret || !isPublicArea) {
        co_return;
    }
    json_qt::Json data = json_qt::Json::object();
    data["area"] = areaId;
    data["optType"] = enter ? "ENTER" : "QUIT";
    data["channel"] = channelId;
    data["eSport"] = false;
    data["isPublic"] = *isPublicArea;
    data["secret"] = *secret;
    push(std::move(data), QStringLiteral("VOICE_ACTIVE"));
}

void TrackingDataProvider::areaActiveTrack(const QString &leftAreaId, const QString &enteredAreaId)
{
    if (leftAreaId == enteredAreaId) {
        return;
    }
    areaActive(leftAreaId, enteredAreaId);
}

QCoro::Task<> TrackingDataProvider::areaActive(QString leftAreaId, QString enteredAreaId)
{
    if (!co_await waitOutTrackDelay()) {
        co_return;
    }
    const bool leftPublic = isPublic(leftAreaId);
    const bool enteredPublic = isPublic(enteredAreaId);
    if (!leftAreaId.isEmpty()) {
        push(json_qt::Json{{"area", leftAreaId}, {"optType", "QUIT"}, {"isPublic", leftPublic}},
             QStringLiteral("AREA_ACTIVE"));
    }
    if (!enteredAreaId.isEmpty()) {
        push(json_qt::Json{{"area", enteredAreaId}, {"optType", "ENTER"}, {"isPublic", enteredPublic}},
             QStringLiteral("AREA_ACTIVE"));
    }
}

QString TrackingDataProvider::hourStart(const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    const QDateTime start = QDateTime::fromString(local.toString(QStringLiteral("yyyy-MM-dd HH")) + QStringLiteral(":00:00"),
                                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return QString::number(start.toMSecsSinceEpoch());
}

void TrackingDataProvider::setTrackingInteractionSticker(const InteractionStickerSendCache &batch)
{
    const QDateTime now = m_sources.clock ? m_sources.clock() : QDateTime::currentDateTime();
    const QString hour = hourStart(now);
    for (const QString &id : batch.stickerIds) {
        const TrackingInteractionStickerKey key{id, hour};
        auto it = std::find_if(m_stickers.begin(), m_stickers.end(), [&](const auto &entry) { return entry.first == key; });
        if (it == m_stickers.end()) {
            m_stickers.append({key, 1});
        } else {
            ++it->second;
        }
    }
}

QCoro::Task<> TrackingDataProvider::sendInteractionStickerTrack(QString channelId, QString areaId)
{
    if (channelId.isEmpty() || m_stickers.isEmpty()) {
        co_return;
    }
    json_qt::Json stickers = json_qt::Json::array();
    for (const auto &[key, count] : std::as_const(m_stickers)) {
        stickers.push_back(json_qt::Json{{"id", key.stickerId}, {"startTime", key.hourStart}, {"counts", count}});
    }
    m_stickers.clear();
    json_qt::Json data{{"area", areaId}, {"channel", channelId}, {"interactionStickers", stickers}};
    auto task = sendEvent(std::move(data), QStringLiteral("INTERACTION_STICKER"));
    co_await std::move(task);
}

} // namespace zeph
