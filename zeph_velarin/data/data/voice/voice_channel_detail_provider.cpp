#include "data/data/voice/voice_channel_detail_provider.h"

#include "app_api/area_service.h"
#include "data/data/area_voice_member_data_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/media_cache/cache_data_provider.h"
#include "data/data/media_cache/image_data_provider.h"
#include "data/data/provider_support.h"
#include "data/data/tracking/tracking_data_provider.h"
#include "etc/error/error_service.h"
#include "http_api/api_base.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"



#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zeph {

namespace {

constexpr int kExpectedStickers = 9;

QString upgraded(QString url, bool secureBase)
{
    if (secureBase && url.startsWith(QLatin1String("http://"))) {
        url.replace(0, 7, QStringLiteral("https://"));
    }
    return url;
}

json_qt::Json textArray(const QStringList &texts)
{
    json_qt::Json array = json_qt::Json::array();
    for (const QString &text : texts) {
        array.push_back(text);
    }
    return array;
}

} // namespace

VoiceChannelDetailProvider &VoiceChannelDetailProvider::instance()
{
    static VoiceChannelDetailProvider *provider = new VoiceChannelDetailProvider();
    return *provider;
}

VoiceChannelDetailProvider::VoiceChannelDetailProvider()
{
    m_countTimer.setInterval(timing::scaled(kCountPeriod));
    connect(&m_countTimer, &QTimer::timeout, this, &VoiceChannelDetailProvider::countTick);
    m_sendTimer.setSingleShot(true);
    connect(&m_sendTimer, &QTimer::timeout, this, [this] { flushOutgoing(); });
    auto &channels = ChannelDataProvider::instance();
    connect(&channels, &ChannelDataProvider::currentVoiceChannelIdChanged, this,
            &VoiceChannelDetailProvider::onCurrentVoiceChannelChanged);
    connect(&AreaVoiceMemberDataProvider::instance(), &AreaVoiceMemberDataProvider::voiceMembersStream, this,
            &VoiceChannelDetailProvider::onMembers);
}

void VoiceChannelDetailProvider::onCurrentVoiceChannelChanged(const QString &channelId)
{
    switchVoiceChannel(channelId, m_lastChannelId, m_lastAreaId);
    m_lastChannelId = channelId;
    m_lastAreaId = ChannelDataProvider::instance().currentVoiceChannelAreaId();
}

void VoiceChannelDetailProvider::onMembers(const VoiceChannelMembers &members)
{
    const QString current = ChannelDataProvider::instance().currentVoiceChannelId();
    if (!current.isEmpty() && members.channelId == current) {
        setPersonAndLevelList(members.voiceDetailCardSort(AuthDataProvider::instance().uid()));
    }
}

QCoro::Task<> VoiceChannelDetailProvider::switchVoiceChannel(QString channelId, QString previousChannelId,
                                                            QString previousAreaId)
{
    auto flush = TrackingDataProvider::instance().sendInteractionStickerTrack(previousChannelId, previousAreaId);
    removePeriodic();
    if (!channelId.isEmpty()) {
        setPeriodic();
    }
    auto upload = upTeamUpSecond();
    co_await std::move(upload);
    co_await std::move(flush);
}

void VoiceChannelDetailProvider::setPeriodic()
{
    m_countTimer.setInterval(timing::scaled(kCountPeriod));
    m_countTimer.start();
}

void VoiceChannelDetailProvider::removePeriodic() { m_countTimer.stop(); }

void VoiceChannelDetailProvider::countTick()
{
    for (const VoiceChannelCardItem &card : std::as_const(m_cards)) {
        auto it = std::find_if(m_times.begin(), m_times.end(), [&](const PersonAndTime &t) { return t.uid == card.person; });
        if (it == m_times.end()) {
            m_times.append(PersonAndTime{card.person, 60});
        } else {
            *it = PersonAndTime{it->uid, it->seconds + 60};
        }
    }
}

QCoro::Task<bool> VoiceChannelDetailProvider::upTeamUpSecond()
{
    if (m_times.isEmpty()) {
        co_return true;
    }
    // Taken out before the request, so an upload that starts while this one runs never sends
    // the same seconds again; they come back only if this one fails.
    const QList<PersonAndTime> sent = std::exchange(m_times, {});
    json_qt::Json persons = json_qt::Json::array();
    for (const PersonAndTime &time : sent) {
        persons.push_back(json_qt::Json{{"uid", time.uid}, {"seconds", time.seconds}});
    }
    auto upload = voiceStatistics(std::move(persons));
    if (co_await std::move(upload)) {
        co_return true;
    }
    // Back in front, joined with whatever was counted meanwhile.
    QList<PersonAndTime> kept = sent;
    for (const PersonAndTime &counted : std::as_const(m_times)) {
        auto it = std::find_if(kept.begin(), kept.end(), [&](const PersonAndTime &t) { return t.uid == counted.uid; });
        if (it == kept.end()) {
            kept.append(counted);
        } else {
            it->seconds += counted.seconds;
        }
    }
    m_times = std::move(kept);
    co_return false;
}

QCoro::Task<bool> VoiceChannelDetailProvider::voiceStatistics(json_qt::Json persons)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::AreaService().voiceStatistics(persons, uid, signature); });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    co_return data.is_boolean() && data.get<bool>();
}

QCoro::Task<QList<std::chrono::seconds>> VoiceChannelDetailProvider::voiceDurationList(QStringList uids)
{
    QList<std::chrono::seconds> durations;
    if (uids.isEmpty()) {
        co_return durations;
    }
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    const json_qt::Json persons = textArray(uids);
    auto call = providers::guarded([=] { return app_api::AreaService().voiceDurationList(persons, uid, signature); });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    if (!data.is_array()) {
        co_return durations;
    }
    for (const auto &entry : data) {
        durations.append(std::chrono::seconds(json_qt::intOr(entry, "seconds", 0)));
    }
    co_return durations;
}

QCoro::Task<> VoiceChannelDetailProvider::setPersonAndLevelList(QList<VoiceChannelMember> members)
{
    QStringList ids;
    for (const VoiceChannelMember &member : members) {
        ids.append(member.id);
    }
    auto fetch = voiceDurationList(ids);
    const QList<std::chrono::seconds> durations = co_await std::move(fetch);
    QList<VoiceChannelCardItem> cards;
    for (qsizetype i = 0; i < members.size(); ++i) {
        const VoiceChannelMember &member = members[i];
        VoiceChannelCardItem card;
        card.isBot = member.isBot;
        // The bot type stays on the card so the client music bot keeps its place and looks.
        card.botType = member.botType;
        card.person = member.id;
        card.level = member.level;
        card.secondsDuration = i < durations.size() ? durations[i] : std::chrono::seconds(0);
        card.enterTimeString = member.enterTime;
        card.isScreenShared = member.isScreenSharing;
        card.framerate = member.framerate;
        card.dimensions = member.dimensions;
        cards.append(card);
    }
    if (cards != m_cards) {
        m_cards = cards;
        Q_EMIT personAndLevelChanged(m_cards);
    }
}

QCoro::Task<QList<CardInteractionSticker>> VoiceChannelDetailProvider::interactionStickerList()
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::AreaService().interactionStickerList(uid, signature); });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    QList<CardInteractionSticker> stickers;
    if (!data.is_array()) {
        co_return stickers;
    }
    const bool secureBase = http_api::ApiBase::apiBaseUrl().startsWith(QLatin1String("https://"));
    QString failure;
    bool malformed = false;
    for (const auto &item : data) {
        const char *const required[] = {"originalInteractionSticker", "dynamicInteractionSticker", "audioPath", "id", "content"};
        const bool usable = item.is_object()
                         && std::all_of(std::begin(required), std::end(required),
                                        [&](const char *key) { return item.contains(key) && item[key].is_string(); })
                         && item.contains("duration") && item["duration"].is_number_integer();
        if (!usable) {
            malformed = true;
            continue;
        }
        const QString original = upgraded(json_qt::textOr(item, "originalInteractionSticker"), secureBase);
        const QString dynamic = upgraded(json_qt::textOr(item, "dynamicInteractionSticker"), secureBase);
        const QString audio = upgraded(json_qt::textOr(item, "audioPath"), secureBase);
        auto originalTask = ImageDataProvider::instance().cache(ImageCacheType::interactionSticker(), original,
                                                                kStickerDownloadTimeout);
        auto dynamicTask = ImageDataProvider::instance().cache(ImageCacheType::interactionSticker(), dynamic,
                                                               kStickerDownloadTimeout);
        auto audioTask = CacheDataProvider::instance().cache(audio);
        const QString originalFile = co_await std::move(originalTask);
        const QString dynamicFile = co_await std::move(dynamicTask);
        const QString audioFile = co_await std::move(audioTask);
        if (originalFile.isEmpty() || dynamicFile.isEmpty() || audioFile.isEmpty()) {
            failure = QStringList{original, dynamic, audio, originalFile, dynamicFile, audioFile}.join(QLatin1Char(','));
            continue;
        }
        stickers.append(CardInteractionSticker{json_qt::textOr(item, "id"), originalFile, originalFile, dynamicFile,
                                               json_qt::textOr(item, "content"), json_qt::intOr(item, "duration"),
                                               audioFile});
    }
    if (malformed) {
        providers::reportMalformed(QStringLiteral("interaction stickers"), QStringLiteral("sticker with missing fields"));
    }
    if (stickers.size() < kExpectedStickers) {
        ErrorService::errorOnce(QStringLiteral("interactionSticker download"), std::runtime_error("表情没全部下载完成"),
                                failure);
    }
    co_return stickers;
}

QCoro::Task<QList<PersonAndInteractionSticker>> VoiceChannelDetailProvider::voiceInteractionStickerList(QString channelId,
                                                                                                      QStringList uids)
{
    QList<PersonAndInteractionSticker> received;
    if (!channelId.isEmpty() && !uids.isEmpty()) {
        const QString uid = providers::currentUid();
        const QString signature = providers::currentSignature();
        const json_qt::Json persons = textArray(uids);
        auto call = providers::guarded(
            [=] { return app_api::AreaService().voiceInteractionStickerList(channelId, persons, uid, signature); });
        const json_qt::Json data = providers::okData(co_await std::move(call));
        if (data.is_object()) {
            for (auto it = data.begin(); it != data.end(); ++it) {
                QStringList ids;
                if (it.value().is_array()) {
                    for (const auto &id : it.value()) {
                        if (id.is_string()) {
                            ids.append(QString::fromStdString(id.get<std::string>()));
                        }
                    }
                }
                received.append(PersonAndInteractionSticker{QString::fromStdString(it.key()), ids});
            }
        }
    }
    m_received = received;
    co_return received;
}

QList<PersonAndInteractionSticker> VoiceChannelDetailProvider::addInteractionStickerList(const QString &uid,
                                                                                        const QStringList &stickerIds)
{
    QStringList ids = stickerIds;
    const auto it = std::find_if(m_received.begin(), m_received.end(),
                                 [&](const PersonAndInteractionSticker &entry) { return entry.uid == uid; });
    if (it != m_received.end()) {
        ids += it->stickerIds;
        m_received.erase(it);
    }
    m_received.append(PersonAndInteractionSticker{uid, ids});
    return m_received;
}

void VoiceChannelDetailProvider::sendInteractionSticker(const QString &areaId, const QString &channelId,
                                                        const QString &stickerId, const QString &targetUid)
{
    const auto it = std::find_if(m_outgoing.begin(), m_outgoing.end(), [&](const InteractionStickerSendCache &entry) {
        return entry.channelId == channelId && entry.areaId == areaId && entry.targetUid == targetUid;
    });
    if (it != m_outgoing.end()) {
        *it = it->copyWith(it->stickerIds + QStringList{stickerId});
    } else {
        m_outgoing.append(InteractionStickerSendCache{targetUid, channelId, areaId, {stickerId}});
    }
    m_sendTimer.start(timing::scaled(kSendDelay));
}

QCoro::Task<> VoiceChannelDetailProvider::flushOutgoing()
{
    const QList<InteractionStickerSendCache> taken = std::exchange(m_outgoing, {});
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    for (const InteractionStickerSendCache &entry : taken) {
        const json_qt::Json ids = textArray(entry.stickerIds);
        auto call = providers::guarded([=] {
            return app_api::AreaService().interactionStickerSend(ids, entry.targetUid, entry.areaId, entry.channelId, uid,
                                                                 signature);
        });
        co_await std::move(call);
        TrackingDataProvider::instance().setTrackingInteractionSticker(entry);
    }
}

void VoiceChannelDetailProvider::resetForTest()
{
    m_countTimer.stop();
    m_sendTimer.stop();
    m_cards.clear();
    m_times.clear();
    m_outgoing.clear();
    m_received.clear();
    m_lastChannelId.clear();
    m_lastAreaId.clear();
}

namespace Sort {

QList<VoiceChannelMember> voiceDetailIconSort(const QList<VoiceChannelCardItem> &cards)
{
    QList<VoiceChannelMember> members;
    for (const VoiceChannelCardItem &card : cards) {
        VoiceChannelMember member;
        member.id = card.person;
        member.isBot = card.isBot;
        member.botType = card.botType;
        member.level = card.level;
        member.enterTime = card.enterTimeString;
        member.isScreenSharing = card.isScreenShared;
        member.framerate = card.framerate;
        member.dimensions = card.dimensions;
        members.append(member);
    }
    std::stable_sort(members.begin(), members.end(), [](const VoiceChannelMember &a, const VoiceChannelMember &b) {
        const bool aBot = a.botType == RobotType::clientMusic;
        const bool bBot = b.botType == RobotType::clientMusic;
        if (aBot != bBot) {
            return aBot;
        }
        if (aBot) {
            return false;
        }
        // Enter times are integer texts; anything else sorts as 0.
        return a.enterTimeValue() < b.enterTimeValue();
    });
    return members;
}

} // namespace Sort

} // namespace zeph
