#pragma once

#include <QString>

#include <QtGlobal>

#include <span>

namespace websocket_api {

/// The frame kinds of the event channel, in the order the service declares them.
enum class PackageType {
    unknown,
    exit,
    res,
    friendReq,
    friendAcp,
    friendDel,
    paymentRet,
    imMessageRecall,
    imMessageReceive,
    gimMessageRecall,
    gimMessageReceive,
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
    channelMessageTop,
    imMessageReaction,
    gimMessageReaction,
    areaChannelScreenShareReceivedState,
    ack,
    login,
    heartbeat,
    error,
};

/// One row of the frame-kind table.
struct PackageTypeInfo {
    PackageType type;
    int event;          ///< the code in the frame's "event" key
    bool isPush;        ///< a server event rather than a control frame
    bool isPassthrough; ///< also published on the passthrough stream when received
    const char *name;
};

/// Every kind, in declaration order.
[[nodiscard]] std::span<const PackageTypeInfo> packageTypes();
[[nodiscard]] const PackageTypeInfo &infoOf(PackageType type);
[[nodiscard]] int eventOf(PackageType type);
[[nodiscard]] bool isPush(PackageType type);
[[nodiscard]] bool isPassthrough(PackageType type);
/// The first kind in declaration order whose code is `code`, else `unknown`.
[[nodiscard]] PackageType packageTypeFromEvent(qint64 code);
/// "PackageType." and the member's name.
[[nodiscard]] QString toString(PackageType type);

} // namespace websocket_api
