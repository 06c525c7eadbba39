#include "data/socket/socket_package_type.h"

#include "websocket_api/package_type.h"

#include <array>

namespace zeph {

namespace {

using T = SocketPackageType;
using Wire = websocket_api::PackageType;

// The application's kinds of event and the transport's kind each one is. Codes and the push
// flag live in the transport's table only, so the two can never disagree on the wire.
struct Row {
    T type;
    Wire wire;
    bool hasPayload;
};

constexpr std::array<Row, 29> kRows{{
    {T::error, Wire::error, false},
    {T::heartbeat, Wire::heartbeat, false},
    {T::login, Wire::login, false},
    {T::exit, Wire::exit, true},
    {T::res, Wire::res, false},
    {T::friendReq, Wire::friendReq, true},
    {T::friendAcp, Wire::friendAcp, true},
    {T::friendDel, Wire::friendDel, true},
    {T::paymentRet, Wire::paymentRet, true},
    {T::areaPersonKickOut, Wire::areaPersonKickOut, true},
    {T::areaPersonVoiceDisabled, Wire::areaPersonVoiceDisabled, true},
    {T::areaPersonTextDisabled, Wire::areaPersonTextDisabled, true},
    {T::areaPersonMoved, Wire::areaPersonMoved, true},
    {T::areaPrivilegeChanged, Wire::areaPrivilegeChanged, true},
    {T::areaChannelDeleted, Wire::areaChannelDeleted, true},
    {T::areaDeleted, Wire::areaDeleted, true},
    {T::areaChannelPersonOut, Wire::areaChannelPersonOut, true},
    {T::areaChannelSettingChanged, Wire::areaChannelSettingChanged, true},
    {T::areaPersonLeave, Wire::areaPersonLeave, true},
    {T::areaPersonEnter, Wire::areaPersonEnter, true},
    {T::areaVoiceChannelSticker, Wire::areaVoiceChannelSticker, true},
    {T::areaPersonPrivilegeChanged, Wire::areaPersonPrivilegeChanged, true},
    {T::wxBindingResult, Wire::wxBindingResult, true},
    {T::areaChannelsChanged, Wire::areaChannelsChanged, true},
    {T::personInfoChanged, Wire::personInfoChanged, true},
    {T::personLoginStateChanged, Wire::personLoginStateChanged, true},
    {T::areaInfoChanged, Wire::areaInfoChanged, true},
    {T::areaChannelSongStateChanged, Wire::areaChannelSongStateChanged, true},
    {T::areaChannelScreenShareReceivedState, Wire::areaChannelScreenShareReceivedState, true},
}};

constexpr bool tableFollowsDeclarationOrder()
{
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].type) != i) {
            return false;
        }
    }
    return true;
}
static_assert(tableFollowsDeclarationOrder());

const std::array<SocketPackageTypeInfo, kRows.size()> &table()
{
    static const auto types = [] {
        std::array<SocketPackageTypeInfo, kRows.size()> built{};
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            const websocket_api::PackageTypeInfo &wire = websocket_api::infoOf(kRows[i].wire);
            built[i] = {kRows[i].type, wire.event, wire.isPush, kRows[i].hasPayload, wire.name};
        }
        return built;
    }();
    return types;
}

} // namespace

std::span<const SocketPackageTypeInfo> socketPackageTypes()
{
    return table();
}

const SocketPackageTypeInfo &infoOf(SocketPackageType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < table().size() ? table()[index] : table()[0];
}

SocketPackageType socketPackageTypeFromCode(qint64 code)
{
    for (const SocketPackageTypeInfo &info : table()) {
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
