#include "data/data/area/area_data_provider.h"

#include "app_api/area_service.h"
#include "data/data/provider_support.h"
#include "data/data/tracking/tracking_data_provider.h"
#include "service/store/store_service.h"

namespace zeph {

namespace {

const QString kGroupScope = QStringLiteral("groupExpanded");
const QString kVoiceScope = QStringLiteral("voiceChannelExpanded");

std::optional<QList<int>> areaIntList(const json_qt::Json &map, const char *key)
{
    const auto it = map.find(key);
    if (it == map.end() || !it->is_array()) {
        return std::nullopt;
    }
    QList<int> values;
    for (const auto &value : *it) {
        if (!value.is_number_integer()) {
            return std::nullopt;
        }
        values.append(value.get<int>());
    }
    return values;
}

bool isVoiceType(ChannelTypeDetail type)
{
    return type == ChannelTypeDetail::voiceChannel || type == ChannelTypeDetail::privacyVoiceChannel;
}

std::optional<Channel> channelFromJson(const json_qt::Json &map, const QString &groupId, const QString &areaId,
                                       bool *malformed)
{
    if (!map.is_object()) {
        *malformed = true;
        return std::nullopt;
    }
    const QString id = json_qt::textOr(map, "id");
    if (id.isEmpty()) {
        return std::nullopt;
    }
    const json_qt::Json settings = json_qt::objectOr(map, "settings");
    const auto gap = settings.find("textGapSecond");
    const auto disableVoice = areaIntList(settings, "disableVoiceLevels");
    const auto disableText = areaIntList(settings, "disableTextLevels");
    if (gap == settings.end() || !gap->is_number_integer() || !disableVoice || !disableText) {
        *malformed = true;
        return std::nullopt;
    }
    Channel channel;
    channel.id = id;
    channel.name = json_qt::textOr(map, "name");
    channel.groupId = groupId;
    channel.tag = channelTagFromWire(json_qt::textOr(map, "tag"));
    channel.channelType = ChannelTypeDetailExt::from(json_qt::boolOr(map, "secret"), json_qt::textOr(map, "type"));
    channel.textGapSecond = gap->get<int>();
    channel.disableVoice = *disableVoice;
    channel.disableText = *disableText;
    channel.areaId = areaId;
    if (const auto max = settings.find("maxMember");
        isVoiceType(channel.channelType) && max != settings.end() && max->is_number_integer()) {
        channel.maxMembers = max->get<int>();
    }
    return channel;
}

json_qt::Json toJson(const AreaDataProvider::ExpandedMap &map)
{
    json_qt::Json object = json_qt::Json::object();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        object[it.key().toStdString()] = it.value();
    }
    return object;
}

} // namespace

AreaDataProvider &AreaDataProvider::instance()
{
    static AreaDataProvider *provider = new AreaDataProvider();
    return *provider;
}

std::optional<ChannelsWithGroups> AreaDataProvider::channelsFromJson(const json_qt::Json &data, const QString &areaId)
{
    if (!data.is_array()) {
        return std::nullopt;
    }
    ChannelsWithGroups result;
    bool malformed = false;
    for (const auto &group : data) {
        const auto id = group.is_object() && group.contains("id") && group["id"].is_string()
                            ? std::optional<QString>(json_qt::textOr(group, "id"))
                            : std::nullopt;
        if (!id || !group.contains("name") || !group["name"].is_string()) {
            malformed = true;
            continue;
        }
        QStringList texts;
        QStringList voices;
        for (const auto &map : json_qt::arrayOr(group, "channels")) {
            const auto channel = channelFromJson(map, *id, areaId, &malformed);
            if (!channel) {
                continue;
            }
            (isVoiceType(channel->channelType) ? voices : texts).append(channel->id);
            result.channels.append(*channel);
        }
        result.groups.append(ChannelGroup{*id, json_qt::textOr(group, "name"), true, texts + voices});
    }
    if (malformed) {
        providers::reportMalformed(QStringLiteral("channel list"), QStringLiteral("area ") + areaId);
    }
    return result;
}

QCoro::Task<std::optional<ChannelsWithGroups>> AreaDataProvider::fetchChannelList(QString areaId)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::AreaService().fetchChannelList(areaId, uid, signature); });
    const http_api::ApiResponse response = co_await std::move(call);
    co_return channelsFromJson(providers::okData(response), areaId);
}

QCoro::Task<> AreaDataProvider::loadExpanded(QString areaId, QString scope, QHash<QString, ExpandedMap> *target)
{
    ExpandedMap map;
    UserStore &store = StoreService::instance().userStore();
    const QString name = providers::safePathSegment(areaId);
    if (store.isCacheExistSync(name, {scope})) {
        auto read = store.readCache(name, {scope});
        const auto document = co_await std::move(read);
        if (document && document->is_object()) {
            for (auto it = document->begin(); it != document->end(); ++it) {
                if (it.value().is_boolean()) {
                    map.insert(QString::fromStdString(it.key()), it.value().get<bool>());
                }
            }
        }
    }
    target->insert(areaId, map);
}

QCoro::Task<> AreaDataProvider::initGroupExpandedFromStore(QString areaId)
{
    auto task = loadExpanded(areaId, kGroupScope, &m_groupExpanded);
    co_await std::move(task);
}

QCoro::Task<> AreaDataProvider::initChannelExpandedFromStore(QString areaId)
{
    auto task = loadExpanded(areaId, kVoiceScope, &m_voiceExpanded);
    co_await std::move(task);
}

AreaDataProvider::ExpandedMap AreaDataProvider::groupExpandedByAreaId(const QString &areaId) const
{
    return m_groupExpanded.value(areaId);
}

AreaDataProvider::ExpandedMap AreaDataProvider::voiceChannelExpandedByAreaId(const QString &areaId) const
{
    return m_voiceExpanded.value(areaId);
}

QCoro::Task<> AreaDataProvider::storeExpanded(QString areaId, QString scope, ExpandedMap map)
{
    auto write = StoreService::instance().userStore().writeCache(providers::safePathSegment(areaId), toJson(map), {scope});
    co_await std::move(write);
}

QCoro::Task<> AreaDataProvider::setGroupExpandedToFile(QString areaId, ExpandedMap map)
{
    m_groupExpanded.insert(areaId, map);
    auto task = storeExpanded(areaId, kGroupScope, map);
    co_await std::move(task);
}

QCoro::Task<> AreaDataProvider::setVoiceChannelExpandedToFile(QString areaId, ExpandedMap map)
{
    m_voiceExpanded.insert(areaId, map);
    auto task = storeExpanded(areaId, kVoiceScope, map);
    co_await std::move(task);
}

QCoro::Task<std::pair<qint64, qint64>> AreaDataProvider::hadDisVoiceAndText(QString targetUid, QString areaId)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::AreaService().checkMemberState(areaId, targetUid, uid, signature); });
    const http_api::ApiResponse response = co_await std::move(call);
    const json_qt::Json data = providers::okData(response);
    if (!data.is_object()) {
        co_return std::pair<qint64, qint64>{0, 0};
    }
    co_return std::pair<qint64, qint64>{json_qt::intOr(data, "disableVoiceTo"), json_qt::intOr(data, "disableTextTo")};
}

QCoro::Task<bool> AreaDataProvider::moveOutVoiceChannel(QString areaId, QString channelId, QString targetUid)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded(
        [=] { return app_api::AreaService().removeFromChannel(areaId, channelId, targetUid, uid, signature); });
    co_return (co_await std::move(call)).status;
}

QCoro::Task<bool> AreaDataProvider::updateAreaBanner(QString areaId, QString path)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::AreaService().updateAreaBanner(areaId, path, uid, signature); });
    co_return (co_await std::move(call)).status;
}

QCoro::Task<bool> AreaDataProvider::updateAreaAvatar(QString areaId, QString path)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded(
        [=] { return app_api::AreaService().updateAreaAvatar(areaId, path, true, uid, signature); });
    const bool ok = (co_await std::move(call)).status;
    QMetaObject::invokeMethod(this, [this, areaId] { Q_EMIT areaInfoChanged(areaId); }, Qt::QueuedConnection);
    co_return ok;
}

QCoro::Task<QList<MentionMember>> AreaDataProvider::mentionList(QString areaId, QString channelId, QString name)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded(
        [=] { return app_api::AreaService().mentionList(channelId, areaId, name, uid, signature); });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    QList<MentionMember> members;
    if (!data.is_array()) {
        co_return members;
    }
    bool malformed = false;
    for (const auto &entry : data) {
        if (!entry.is_object() || !entry.contains("uid") || !entry["uid"].is_string()) {
            malformed = true;
            continue;
        }
        members.append(MentionMember{json_qt::textOr(entry, "uid")});
    }
    if (malformed) {
        providers::reportMalformed(QStringLiteral("mention list"), QStringLiteral("area ") + areaId);
    }
    co_return members;
}

QCoro::Task<bool> AreaDataProvider::recover(QString areaId)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::AreaService().enter(areaId, true, uid, signature); });
    const http_api::ApiResponse response = co_await std::move(call);
    TrackingDataProvider::instance().areaActiveTrack(QString(), areaId);
    co_return response.requestError() ? true : response.status;
}

void AreaDataProvider::broadcastAreaExited(const QString &areaId)
{
    QMetaObject::invokeMethod(this, [this, areaId] { Q_EMIT areaExited(areaId); }, Qt::QueuedConnection);
}

void AreaDataProvider::resetForTest()
{
    m_groupExpanded.clear();
    m_voiceExpanded.clear();
}

} // namespace zeph
