#pragma once

#include <QString>

#include <span>

namespace zeph {

/// The application's kinds of pushed event, in declaration order. Codes are the wire codes of
/// the transport's kinds with the same names.
enum class SocketPackageType {
    error,
    heartbeat,
    login,
    exit,
    res,
    friendReq,
    friendAcp,
    friendDel,
    paymentRet,
    areaPersonKickOut,
    areaPersonVoiceDisabled,
    areaPersonTextDisabled,
    areaPersonMoved,
    areaPrivilegeChanged,
    areaChannelDeleted,
    areaDeleted,
    areaChannelPersonOut,
    areaChannelSettingChanged,
    areaPersonLeave,
    areaPersonEnter,
    areaVoiceChannelSticker,
    areaPersonPrivilegeChanged,
    wxBindingResult,
    areaChannelsChanged,
    personInfoChanged,
    personLoginStateChanged,
    areaInfoChanged,
    areaChannelSongStateChanged,
    areaChannelScreenShareReceivedState,
};

struct SocketPackageTypeInfo {
    SocketPackageType type;
    int code;
    bool isPush;
    bool hasPayload; ///< whether a body decodes into a payload record
    const char *name;
};

[[nodiscard]] std::span<const SocketPackageTypeInfo> socketPackageTypes();
[[nodiscard]] const SocketPackageTypeInfo &infoOf(SocketPackageType type);
/// The first kind in declaration order with that code; `error` when none has it.
[[nodiscard]] SocketPackageType socketPackageTypeFromCode(qint64 code);
/// "SocketPackageType." and the member's name.
[[nodiscard]] QString toString(SocketPackageType type);

} // namespace zeph
