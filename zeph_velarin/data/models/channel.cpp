#include "data/models/channel.h"

#include "data/models/enum_text.h"
#include "data/models/json_fields.h"
#include "env_service/env_service.h"
#include "etc/error/error_service.h"

#include <algorithm>
#include <stdexcept>

namespace zeph {
namespace {

constexpr std::array<EnumText<ChannelTag>, 3> kTags{{
    {ChannelTag::homePage, "homePage", "HOME_PAGE"},
    {ChannelTag::common, "common", "COMMON"},
    {ChannelTag::unknown, "unknown", ""},
}};
constexpr std::array<EnumText<ChannelTypeDetail>, 5> kTypeDetails{{
    {ChannelTypeDetail::voiceChannel, "voiceChannel", ""},
    {ChannelTypeDetail::textChannel, "textChannel", ""},
    {ChannelTypeDetail::privacyVoiceChannel, "privacyVoiceChannel", ""},
    {ChannelTypeDetail::privacyTextChannel, "privacyTextChannel", ""},
    {ChannelTypeDetail::unknownChannel, "unknownChannel", ""},
}};

// Ints of a list member; nullopt when an element is not an int. Missing gives an empty list.
std::optional<QList<int>> intList(const json_qt::Json &map, std::string_view key)
{
    QList<int> values;
    const auto *value = json_fields::member(map, key);
    if (!value || value->is_null())
        return values;
    if (!value->is_array())
        return std::nullopt;
    for (const auto &element : *value) {
        if (!element.is_number_integer())
            return std::nullopt;
        values.append(element.get<int>());
    }
    return values;
}

bool isVoice(ChannelTypeDetail type)
{
    return type == ChannelTypeDetail::voiceChannel || type == ChannelTypeDetail::privacyVoiceChannel;
}

std::optional<int> maxOf(const QList<int> &values)
{
    if (values.isEmpty())
        return std::nullopt;
    return *std::max_element(values.begin(), values.end());
}

} // namespace

QString toString(ChannelTag value) { return enumToString("ChannelTag", kTags, value); }
QString toString(ChannelTypeDetail value) { return enumToString("ChannelTypeDetail", kTypeDetails, value); }
ChannelTag channelTagFromWire(const QString &text) { return enumFromWire(kTags, text, ChannelTag::unknown); }

ChannelTypeDetail ChannelTypeDetailExt::from(bool isPrivate, const QString &type)
{
    if (type == QLatin1String("TEXT"))
        return isPrivate ? ChannelTypeDetail::privacyTextChannel : ChannelTypeDetail::textChannel;
    if (type == QLatin1String("VOICE"))
        return isPrivate ? ChannelTypeDetail::privacyVoiceChannel : ChannelTypeDetail::voiceChannel;
    return ChannelTypeDetail::unknownChannel;
}

std::optional<Channel> Channel::fromMap(ChannelTag tag, const json_qt::Json &map)
{
    const auto disableText = intList(map, "disableText");
    const auto disableVoice = intList(map, "disableVoice");
    const bool gapOk = json_fields::absent(map, "textGapSecond") || json_fields::integer(map, "textGapSecond");
    const bool passwordOk = json_fields::absent(map, "password") || json_fields::text(map, "password");
    if (!disableText || !disableVoice || !gapOk || !passwordOk)
        return std::nullopt;
    Channel channel;
    channel.tag = tag;
    channel.id = json_qt::textOr(map, "channel");
    channel.name = json_qt::textOr(map, "name");
    channel.channelType = json_qt::textOr(map, "type") == QLatin1String("TEXT") ? ChannelTypeDetail::textChannel
                                                                                : ChannelTypeDetail::voiceChannel;
    channel.disableText = *disableText;
    channel.disableVoice = *disableVoice;
    if (const auto gap = json_fields::integer(map, "textGapSecond"))
        channel.textGapSecond = int(*gap);
    return channel;
}

Channel Channel::copyWith(const ChannelChanges &changes) const
{
    Channel copy = *this;
    if (changes.aliasName)
        copy.aliasName = *changes.aliasName;
    if (changes.channelType)
        copy.channelType = *changes.channelType;
    if (changes.disableText)
        copy.disableText = *changes.disableText;
    if (changes.disableVoice)
        copy.disableVoice = *changes.disableVoice;
    if (changes.id)
        copy.id = *changes.id;
    if (changes.maxMembers)
        copy.maxMembers = *changes.maxMembers;
    if (changes.name)
        copy.name = *changes.name;
    if (changes.textGapSecond)
        copy.textGapSecond = *changes.textGapSecond;
    if (changes.unreadMentionCount)
        copy.unreadMentionCount = *changes.unreadMentionCount;
    if (changes.unreadNumber)
        copy.unreadNumber = *changes.unreadNumber;
    return copy;
}

std::optional<int> Channel::maxDisableVoice() const { return maxOf(disableVoice); }
std::optional<int> Channel::maxDisableText() const { return maxOf(disableText); }

bool operator==(const Channel &a, const Channel &b)
{
    return a.disableText == b.disableText && a.disableVoice == b.disableVoice && a.textGapSecond == b.textGapSecond
        && a.unreadNumber == b.unreadNumber && a.id == b.id && a.name == b.name
        && a.channelType == b.channelType
        && a.unreadMentionCount == b.unreadMentionCount;
}

size_t qHash(const Channel &channel, size_t seed)
{
    size_t hash = qHashMulti(seed, channel.textGapSecond.value_or(-1), channel.textGapSecond.has_value(),
                             channel.unreadNumber, channel.id, channel.name, int(channel.channelType),
                             channel.unreadMentionCount);
    hash = qHashRange(channel.disableText.begin(), channel.disableText.end(), hash);
    hash = qHashRange(channel.disableVoice.begin(), channel.disableVoice.end(), hash);
    return hash;
}

std::optional<ChannelPermission> ChannelPermission::fromMap(const std::optional<json_qt::Json> &map)
{
    ChannelPermission permission;
    if (!map)
        return permission;
    permission.secret = json_qt::boolOr(*map, "secret");
    permission.password = json_qt::textOr(*map, "password");
    permission.hasPassword = json_qt::boolOr(*map, "hasPassword");
    permission.accessControlEnabled = json_qt::boolOr(*map, "accessControlEnabled");

    const bool accessiblesAbsent = json_fields::absent(*map, "accessibles");
    const auto identify = intList(*map, "accessibles");
    if (!identify)
        return std::nullopt;
    const auto *members = json_fields::member(*map, "members");
    if (members && !members->is_null()) {
        if (!members->is_array())
            return std::nullopt;
        for (const auto &element : *members) {
            if (!element.is_string())
                return std::nullopt;
            permission.members.append(QString::fromStdString(element.get<std::string>()));
        }
    }
    // A missing owner level is reported by the reader, which knows the channel; the answer
    // itself holds the password and is never reported.
    permission.identify = accessiblesAbsent ? QList<int>{16} : *identify;
    return permission;
}

ChannelPermission ChannelPermission::copyWith(const ChannelPermissionChanges &changes) const
{
    ChannelPermission copy = *this;
    copy.accessControlEnabled = changes.accessControlEnabled.value_or(accessControlEnabled);
    copy.hasPassword = changes.hasPassword.value_or(hasPassword);
    copy.identify = changes.identify.value_or(identify);
    copy.members = changes.members.value_or(members);
    copy.password = changes.password.value_or(password);
    copy.secret = changes.secret.value_or(secret);
    return copy;
}

QString ChannelPermission::toString() const
{
    QStringList levels;
    for (int level : identify)
        levels.append(QString::number(level));
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("ChannelPermission(secret: %1, identify: [%2], members: [%3], hasPassword: %4, "
                          "accessControlEnabled: %5)")
        .arg(flag(secret), levels.join(QStringLiteral(", ")), members.join(QStringLiteral(", ")), flag(hasPassword),
             flag(accessControlEnabled));
}

ChannelGroup ChannelGroup::copyWith(const ChannelGroupChanges &changes) const
{
    return ChannelGroup{id, changes.name.value_or(name), changes.groupExpanded.value_or(groupExpanded),
                        changes.children.value_or(children)};
}

std::optional<QString> ChannelGroup::lastChildrenId() const
{
    if (children.isEmpty())
        return std::nullopt;
    return children.last();
}

std::optional<ChannelList> ChannelList::fromJson(const json_qt::Json &data, const QString &areaId)
{
    if (!data.is_array())
        return std::nullopt;
    ChannelList list;
    for (const auto &groupMap : data) {
        const auto groupId = json_fields::text(groupMap, "id");
        const auto groupName = json_fields::text(groupMap, "name");
        if (!groupId || !groupName)
            return std::nullopt;
        QStringList others;
        QStringList voices;
        for (const auto &channelMap : json_qt::arrayOr(groupMap, "channels")) {
            const QString id = json_qt::textOr(channelMap, "id");
            if (id.isEmpty())
                continue;
            const json_qt::Json settings = json_qt::objectOr(channelMap, "settings");
            const auto disableVoice = intList(settings, "disableVoiceLevels");
            const auto disableText = intList(settings, "disableTextLevels");
            Channel channel;
            channel.id = id;
            channel.name = json_qt::textOr(channelMap, "name");
            channel.tag = channelTagFromWire(json_qt::textOr(channelMap, "tag"));
            channel.channelType = ChannelTypeDetailExt::from(json_qt::boolOr(channelMap, "secret"),
                                                             json_qt::textOr(channelMap, "type"));
            channel.groupId = *groupId;
            channel.areaId = areaId;
            // A missing slow-mode value means no slow mode rather than an unusable list.
            if (const auto gap = json_fields::integer(settings, "textGapSecond"))
                channel.textGapSecond = int(*gap);
            channel.disableVoice = disableVoice.value_or(QList<int>());
            channel.disableText = disableText.value_or(QList<int>());
            if (isVoice(channel.channelType)) {
                if (const auto max = json_fields::integer(settings, "maxMember"))
                    channel.maxMembers = int(*max);
                voices.append(id);
            } else {
                others.append(id);
            }
            list.channels.append(channel);
        }
        list.groups.append(ChannelGroup{*groupId, *groupName, true, others + voices});
    }
    return list;
}

std::optional<Channel> channelFromDetail(const QString &channelId, const json_qt::Json &data)
{
    const auto type = json_fields::text(data, "type");
    const auto name = json_fields::text(data, "name");
    const auto secret = json_fields::boolean(data, "secret");
    const bool gapOk = json_fields::absent(data, "textGapSecond") || json_fields::integer(data, "textGapSecond");
    if (!type || !name || !secret || !gapOk)
        return std::nullopt;
    Channel channel;
    channel.id = channelId;
    channel.name = *name;
    channel.channelType = ChannelTypeDetailExt::from(*secret, *type);
    if (const auto gap = json_fields::integer(data, "textGapSecond"))
        channel.textGapSecond = int(*gap);
    if (const auto max = json_fields::integer(data, "maxMember"); max && isVoice(channel.channelType))
        channel.maxMembers = int(*max);
    channel.disableText = intList(data, "disableText").value_or(QList<int>());
    channel.disableVoice = intList(data, "disableVoice").value_or(QList<int>());
    return channel;
}

} // namespace zeph
