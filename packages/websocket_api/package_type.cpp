#include "websocket_api/package_type.h"

#include <array>

namespace websocket_api {

namespace {

using T = PackageType;

// Code 21 is not used by the service.
constexpr std::array<PackageTypeInfo, 38> kTypes{{
    {T::unknown, -1, false, false, "unknown"},
    {T::exit, 0, true, true, "exit"},
    {T::res, 1, true, false, "res"},
    {T::friendReq, 2, true, true, "friendReq"},
    {T::friendAcp, 3, true, true, "friendAcp"},
    {T::friendDel, 4, true, true, "friendDel"},
    {T::paymentRet, 5, true, true, "paymentRet"},
    {T::imMessageRecall, 6, true, false, "imMessageRecall"},
    {T::imMessageReceive, 7, true, false, "imMessageReceive"},
    {T::gimMessageRecall, 8, true, false, "gimMessageRecall"},
    {T::gimMessageReceive, 9, true, false, "gimMessageReceive"},
    {T::areaPersonKickOut, 10, true, true, "areaPersonKickOut"},
    {T::areaPersonVoiceDisabled, 11, true, true, "areaPersonVoiceDisabled"},
    {T::areaPersonTextDisabled, 12, true, true, "areaPersonTextDisabled"},
    {T::areaPersonMoved, 13, true, true, "areaPersonMoved"},
    {T::areaPrivilegeChanged, 14, true, true, "areaPrivilegeChanged"},
    {T::areaChannelDeleted, 15, true, true, "areaChannelDeleted"},
    {T::areaDeleted, 16, true, true, "areaDeleted"},
    {T::areaChannelPersonOut, 17, true, true, "areaChannelPersonOut"},
    {T::areaChannelSettingChanged, 18, true, true, "areaChannelSettingChanged"},
    {T::areaPersonLeave, 19, true, true, "areaPersonLeave"},
    {T::areaPersonEnter, 20, true, true, "areaPersonEnter"},
    {T::areaVoiceChannelSticker, 22, true, true, "areaVoiceChannelSticker"},
    {T::areaPersonPrivilegeChanged, 23, true, true, "areaPersonPrivilegeChanged"},
    {T::wxBindingResult, 24, true, true, "wxBindingResult"},
    {T::areaChannelsChanged, 25, true, true, "areaChannelsChanged"},
    {T::personInfoChanged, 26, true, true, "personInfoChanged"},
    {T::personLoginStateChanged, 27, true, true, "personLoginStateChanged"},
    {T::areaInfoChanged, 28, true, true, "areaInfoChanged"},
    {T::areaChannelSongStateChanged, 29, true, true, "areaChannelSongStateChanged"},
    {T::channelMessageTop, 30, true, false, "channelMessageTop"},
    {T::imMessageReaction, 31, true, false, "imMessageReaction"},
    {T::gimMessageReaction, 32, true, false, "gimMessageReaction"},
    {T::areaChannelScreenShareReceivedState, 33, true, true, "areaChannelScreenShareReceivedState"},
    {T::ack, 252, false, false, "ack"},
    {T::login, 253, false, false, "login"},
    {T::heartbeat, 254, false, false, "heartbeat"},
    {T::error, 255, false, false, "error"},
}};

constexpr bool tableFollowsDeclarationOrder()
{
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        if (static_cast<std::size_t>(kTypes[i].type) != i) {
            return false;
        }
    }
    return true;
}
static_assert(tableFollowsDeclarationOrder());

} // namespace

std::span<const PackageTypeInfo> packageTypes()
{
    return kTypes;
}

const PackageTypeInfo &infoOf(PackageType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < kTypes.size() ? kTypes[index] : kTypes[0];
}

int eventOf(PackageType type)
{
    return infoOf(type).event;
}

bool isPush(PackageType type)
{
    return infoOf(type).isPush;
}

bool isPassthrough(PackageType type)
{
    return infoOf(type).isPassthrough;
}

PackageType packageTypeFromEvent(qint64 code)
{
    for (const PackageTypeInfo &info : kTypes) {
        if (info.event == code) {
            return info.type;
        }
    }
    return PackageType::unknown;
}

QString toString(PackageType type)
{
    return QStringLiteral("PackageType.") + QLatin1String(infoOf(type).name);
}

} // namespace websocket_api
