#include "data/socket/socket_package_type.h"

#include <array>

namespace zeph {

namespace {

using T = SocketPackageType;

constexpr std::array<SocketPackageTypeInfo, 29> kTypes{{
    {T::error, 255, false, false, "error"},
    {T::heartbeat, 254, false, false, "heartbeat"},
    {T::login, 253, false, false, "login"},
    {T::exit, 0, true, true, "exit"},
    {T::res, 1, true, false, "res"},
    {T::friendReq, 2, true, true, "friendReq"},
    {T::friendAcp, 3, true, true, "friendAcp"},
    {T::friendDel, 4, true, true, "friendDel"},
    {T::paymentRet, 5, true, true, "paymentRet"},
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
    {T::areaChannelScreenShareReceivedState, 33, true, true, "areaChannelScreenShareReceivedState"},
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

std::span<const SocketPackageTypeInfo> socketPackageTypes()
{
    return kTypes;
}

const SocketPackageTypeInfo &infoOf(SocketPackageType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < kTypes.size() ? kTypes[index] : kTypes[0];
}

SocketPackageType socketPackageTypeFromCode(qint64 code)
{
    for (const SocketPackageTypeInfo &info : kTypes) {
        if (info.code == code) {
            return info.type;
        }
    }
    return SocketPackageType::error;
}

QString toString(SocketPackageType type)
{
    return QStringLiteral("SocketPackageType.") + QLatin1String(infoOf(type).name);
}

} // namespace zeph
