#include "data/socket/st_area_payloads.h"

#include "data/socket/payload_fields.h"
#include "app_api/cast.h"

#include <array>

namespace zeph {

using namespace payload_fields;

namespace {

json_qt::Json areaMap(const QString &area)
{
    return json_qt::Json{{"area", area}};
}

json_qt::Json areaChannelMap(const QString &area, const QString &channel)
{
    json_qt::Json map = json_qt::Json::object();
    map["area"] = area;
    map["channel"] = channel;
    return map;
}

AreaBanFields banFrom(const json_qt::Json &map)
{
    return AreaBanFields{requiredText(map, "area"), optionalText(map, "disableTo")};
}

json_qt::Json banMap(const AreaBanFields &fields)
{
    json_qt::Json map = json_qt::Json::object();
    map["area"] = fields.area;
    map["disableTo"] = fields.disableTo ? json_qt::Json(*fields.disableTo) : json_qt::Json();
    return map;
}

struct ChangedTypeText {
    StAreaChannelChangedType type;
    const char *text;
    const char *name;
};

constexpr std::array<ChangedTypeText, 9> kChangedTypes{{
    {StAreaChannelChangedType::publicChannelCopy, "PUBLIC_CHANNEL_COPY", "publicChannelCopy"},
    {StAreaChannelChangedType::privateChannelCopy, "PRIVATE_CHANNEL_COPY", "privateChannelCopy"},
    {StAreaChannelChangedType::channelDrag, "CHANNEL_DRAG", "channelDrag"},
    {StAreaChannelChangedType::channelGroupCreate, "CHANNEL_GROUP_CREATE", "channelGroupCreate"},
    {StAreaChannelChangedType::channelGroupDrag, "CHANNEL_GROUP_DRAG", "channelGroupDrag"},
    {StAreaChannelChangedType::channelGroupDelete, "CHANNEL_GROUP_DELETE", "channelGroupDelete"},
    {StAreaChannelChangedType::channelGroupChange, "CHANNEL_GROUP_CHANGE", "channelGroupChange"},
    {StAreaChannelChangedType::publicChannelCreate, "PUBLIC_CHANNEL_CREATE", "publicChannelCreate"},
    {StAreaChannelChangedType::privateChannelCreate, "PRIVATE_CHANNEL_CREATE", "privateChannelCreate"},
}};

} // namespace

ZEPH_SOCKET_RECORD_FROM_JSON(StAreaPersonKickOut)
StAreaPersonKickOut StAreaPersonKickOut::fromMap(const json_qt::Json &map)
{
    StAreaPersonKickOut record;
    record.area = requiredText(map, "area");
    return record;
}
json_qt::Json StAreaPersonKickOut::toMap() const { return areaMap(area); }

ZEPH_SOCKET_RECORD_FROM_JSON(StAreaPrivilegeChanged)
StAreaPrivilegeChanged StAreaPrivilegeChanged::fromMap(const json_qt::Json &map)
{
    StAreaPrivilegeChanged record;
    record.area = requiredText(map, "area");
    return record;
}
json_qt::Json StAreaPrivilegeChanged::toMap() const { return areaMap(area); }

ZEPH_SOCKET_RECORD_FROM_JSON(StAreaDeleted)
StAreaDeleted StAreaDeleted::fromMap(const json_qt::Json &map)
{
    StAreaDeleted record;
    record.area = requiredText(map, "area");
    return record;
}
json_qt::Json StAreaDeleted::toMap() const { return areaMap(area); }

ZEPH_SOCKET_RECORD_FROM_JSON(StAreaChannelDeleted)
StAreaChannelDeleted StAreaChannelDeleted::fromMap(const json_qt::Json &map)
{
    StAreaChannelDeleted record;
    record.area = requiredText(map, "area");
    record.channel = requiredText(map, "channel");
    return record;
}
json_qt::Json StAreaChannelDeleted::toMap() const { return areaChannelMap(area, channel); }

ZEPH_SOCKET_RECORD_FROM_JSON(StAreaChannelPersonOut)
StAreaChannelPersonOut StAreaChannelPersonOut::fromMap(const json_qt::Json &map)
{
    StAreaChannelPersonOut record;
    record.area = requiredText(map, "area");
    record.channel = requiredText(map, "channel");
    return record;
}
json_qt::Json StAreaChannelPersonOut::toMap() const { return areaChannelMap(area, channel); }

std::optional<qint64> AreaBanFields::disableEndTime() const
{
    if (!disableTo) {
        return std::nullopt;
    }
    return app_api::castInt(*disableTo);
}

ZEPH_SOCKET_RECORD_FROM_JSON(StAreaPersonVoiceDisabledChanged)
StAreaPersonVoiceDisabledChanged StAreaPersonVoiceDisabledChanged::fromMap(const json_qt::Json &map)
{
    StAreaPersonVoiceDisabledChanged record;
    static_cast<AreaBanFields &>(record) = banFrom(map);
    return record;
}
json_qt::Json StAreaPersonVoiceDisabledChanged::toMap() const { return banMap(*this); }

ZEPH_SOCKET_RECORD_FROM_JSON(StAreaPersonTextDisabledChanged)
StAreaPersonTextDisabledChanged StAreaPersonTextDisabledChanged::fromMap(const json_qt::Json &map)
{
    StAreaPersonTextDisabledChanged record;
    static_cast<AreaBanFields &>(record) = banFrom(map);
    return record;
}
json_qt::Json StAreaPersonTextDisabledChanged::toMap() const { return banMap(*this); }

ZEPH_SOCKET_RECORD_FROM_JSON(StAreaPersonMoved)
StAreaPersonMoved StAreaPersonMoved::fromMap(const json_qt::Json &map)
{
    StAreaPersonMoved record;
    record.area = requiredText(map, "area");
    record.from = requiredText(map, "from");
    record.to = requiredText(map, "to");
    return record;
}
json_qt::Json StAreaPersonMoved::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["area"] = area;
    map["from"] = from;
    map["to"] = to;
    return map;
}

ZEPH_SOCKET_RECORD_FROM_JSON(StAreaPersonPrivilegeChanged)
StAreaPersonPrivilegeChanged StAreaPersonPrivilegeChanged::fromMap(const json_qt::Json &map)
{
    StAreaPersonPrivilegeChanged record;
    record.persons = requiredTextList(map, "persons");
    record.area = requiredText(map, "area");
    return record;
}
json_qt::Json StAreaPersonPrivilegeChanged::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["persons"] = persons;
    map["area"] = area;
    return map;
}

QString toString(StAreaChannelChangedType type)
{
    for (const ChangedTypeText &entry : kChangedTypes) {
        if (entry.type == type) {
            return QStringLiteral("StAreaChannelChangedType.") + QLatin1String(entry.name);
        }
    }
    return QStringLiteral("StAreaChannelChangedType.unknown");
}

StAreaChannelChangedType StAreaChannelsChanged::changedType() const
{
    for (const ChangedTypeText &entry : kChangedTypes) {
        if (type == QLatin1String(entry.text)) {
            return entry.type;
        }
    }
    return StAreaChannelChangedType::unknown;
}

ZEPH_SOCKET_RECORD_FROM_JSON(StAreaChannelsChanged)
StAreaChannelsChanged StAreaChannelsChanged::fromMap(const json_qt::Json &map)
{
    StAreaChannelsChanged record;
    record.area = textOrEmpty(map, "area");
    record.type = textOrEmpty(map, "type");
    return record;
}
json_qt::Json StAreaChannelsChanged::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["area"] = area;
    map["type"] = type;
    return map;
}

ZEPH_SOCKET_RECORD_FROM_JSON(StAreaInfoChanged)
StAreaInfoChanged StAreaInfoChanged::fromMap(const json_qt::Json &map)
{
    StAreaInfoChanged record;
    record.area = textOrEmpty(map, "area");
    record.owner = textOrEmpty(map, "owner");
    record.code = textOrEmpty(map, "code");
    record.name = textOrEmpty(map, "name");
    record.avatar = textOrEmpty(map, "avatar");
    return record;
}
json_qt::Json StAreaInfoChanged::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["area"] = area;
    map["owner"] = owner;
    map["code"] = code;
    map["name"] = name;
    map["avatar"] = avatar;
    return map;
}

} // namespace zeph
