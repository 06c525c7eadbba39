#include "data/models/enum_text.h"
#include "data/models/json_fields.h"
#include "data/models/user.h"
#include "data/models/voice_channel_member.h"
#include "data/models/voice_device.h"
#include "data/models/voice_quality.h"
#include "env_service/env_service.h"
#include "etc/error/error_service.h"

#include <algorithm>
#include <stdexcept>

namespace zeph {
namespace {

constexpr std::array<EnumText<VoiceQuality>, 4> kQualities{{
    {VoiceQuality::bitrate16, "bitrate16", "16k"},
    {VoiceQuality::bitrate64, "bitrate64", "64k"},
    {VoiceQuality::bitrate128, "bitrate128", "128k"},
    {VoiceQuality::bitrate192, "bitrate192", "192k"},
}};
constexpr std::array<EnumText<VoiceLatency>, 2> kLatencies{{
    {VoiceLatency::low, "low", "LOW"},
    {VoiceLatency::standard, "standard", "STANDARD"},
}};

// Returns <0 when a goes first, >0 when b goes first, 0 when undecided.
int compareTail(const VoiceChannelMember &a, const VoiceChannelMember &b)
{
    const bool aMusic = a.isBot && a.botType == RobotType::clientMusic;
    const bool bMusic = b.isBot && b.botType == RobotType::clientMusic;
    if (aMusic != bMusic)
        return aMusic ? -1 : 1;
    if (a.level != b.level)
        return a.level > b.level ? -1 : 1;
    const qint64 aTime = a.enterTimeValue();
    const qint64 bTime = b.enterTimeValue();
    if (aTime != bTime)
        return aTime > bTime ? -1 : 1;
    return 0;
}

QString joinedIds(const QList<VoiceChannelMember> &members)
{
    QStringList ids;
    for (const auto &member : members)
        ids.append(member.id);
    return ids.join(QLatin1Char(','));
}

} // namespace

std::optional<VoiceChannelMember> VoiceChannelMember::fromMap(const json_qt::Json &map)
{
    const auto uid = json_fields::text(map, "uid");
    if (!uid)
        return std::nullopt;
    VoiceChannelMember member;
    member.id = *uid;
    member.isBot = json_fields::boolean(map, "isBot").value_or(false);
    member.botType = RobotUser::parseRobotType(json_qt::textOr(map, "botType"));
    member.level = int(json_fields::integer(map, "level").value_or(2));
    member.enterTime = json_fields::text(map, "enterTime").value_or(QStringLiteral("0"));
    member.isScreenSharing = json_qt::textOr(map, "screenSharingState") == QLatin1String("OPEN");
    member.framerate = json_qt::textOr(map, "framerate");
    member.dimensions = json_qt::textOr(map, "dimensions");
    return member;
}

VoiceChannelMember VoiceChannelMember::engineOnly(const QString &uid)
{
    VoiceChannelMember member;
    member.id = uid;
    member.level = 1;
    member.enterTime.clear();
    return member;
}

qint64 VoiceChannelMember::enterTimeValue() const { return enterTime.toLongLong(); }

bool operator==(const VoiceChannelMember &a, const VoiceChannelMember &b)
{
    // The share's state counts: a list that differs only by it must reach the rows showing it.
    return a.id == b.id && a.isBot == b.isBot && a.botType == b.botType && a.level == b.level
        && a.enterTimeValue() == b.enterTimeValue() && a.isScreenSharing == b.isScreenSharing
        && a.framerate == b.framerate && a.dimensions == b.dimensions;
}

size_t qHash(const VoiceChannelMember &member, size_t seed)
{
    return qHashMulti(seed, member.id, member.isBot, int(member.botType), member.level, member.enterTimeValue());
}

QList<VoiceChannelMember> VoiceChannelMembers::voiceDetailCardSort(const QString &signedInUid) const
{
    QList<VoiceChannelMember> sorted = members;
    const QString &self = signedInUid;
    std::stable_sort(sorted.begin(), sorted.end(), [&self](const VoiceChannelMember &a, const VoiceChannelMember &b) {
        const bool aSelf = !self.isEmpty() && a.id == self;
        const bool bSelf = !self.isEmpty() && b.id == self;
        if (aSelf != bSelf)
            return aSelf;
        if (a.isScreenSharing != b.isScreenSharing)
            return a.isScreenSharing;
        return compareTail(a, b) < 0;
    });
    if (env_service::EnvService::enableCheckChannelVoiceMember()) {
        const QString before = joinedIds(members);
        const QString after = joinedIds(sorted);
        if (before != after)
            ErrorService::error(std::runtime_error("compare memberList failed"),
                                before + QStringLiteral("--------") + after);
    }
    return sorted;
}

QList<VoiceChannelMember> VoiceChannelMembers::listVoiceDetailSort() const
{
    QList<VoiceChannelMember> sorted = members;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const VoiceChannelMember &a, const VoiceChannelMember &b) { return compareTail(a, b) < 0; });
    return sorted;
}

QString VoiceChannelCardItem::toString() const
{
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("VoiceChannelCardItem(isBot: %1, botType: %2, person: %3, level: %4, secondsDuration: %5, "
                          "enterTimeString: %6, isScreenShared: %7, framerate: %8, dimensions: %9)")
        .arg(flag(isBot), zeph::toString(botType), person, QString::number(level),
             QString::number(secondsDuration.count()) + QLatin1Char('s'), enterTimeString, flag(isScreenShared),
             framerate, dimensions);
}

QString VoiceDevice::toString() const
{
    return QStringLiteral("VoiceDevice(") + deviceName + (isDefault ? QStringLiteral(" - [default]") : QString())
        + QLatin1Char(')');
}

QString VoiceDeviceExt::displayName(const VoiceDevice &device)
{
    return device.isDefault ? QStringLiteral("默认 - ") + device.deviceName : device.deviceName;
}

Option<QString> VoiceDeviceExt::asOption(const VoiceDevice &device)
{
    return Option<QString>{device.isDefault ? QStringLiteral("default") : device.deviceId, displayName(device), {}, {}};
}

std::optional<VoiceDevice> VoiceDeviceListExt::getDeviceDevice(const QList<VoiceDevice> &devices)
{
    for (const auto &device : devices) {
        if (device.isDefault)
            return device;
    }
    return std::nullopt;
}

QString VoiceDeviceListExt::defaultDeviceId(const QList<VoiceDevice> &devices)
{
    const auto device = getDeviceDevice(devices);
    return device ? device->deviceId : QString();
}

std::optional<VoiceDevice> VoiceDeviceListExt::getDevice(const QList<VoiceDevice> &devices, const QString &id)
{
    for (const auto &device : devices) {
        if (device.deviceId == id)
            return device;
    }
    return std::nullopt;
}

QString toString(VoiceQuality value) { return enumToString("VoiceQuality", kQualities, value); }
QString toString(VoiceLatency value) { return enumToString("VoiceLatency", kLatencies, value); }
int bitrate(VoiceQuality value)
{
    switch (value) {
    case VoiceQuality::bitrate16: return 16;
    case VoiceQuality::bitrate64: return 64;
    case VoiceQuality::bitrate128: return 128;
    case VoiceQuality::bitrate192: return 192;
    }
    return 64;
}
QString latencyWire(VoiceLatency value) { return enumToWire(kLatencies, value); }
QString VoiceQualityExt::word(VoiceQuality value) { return enumToWire(kQualities, value); }
VoiceQuality VoiceQualityExt::fromString(const QString &text)
{
    return enumFromWire(kQualities, text, VoiceQuality::bitrate64);
}

} // namespace zeph
