#include "data/socket/socket_payload_decoder.h"

#include "data/socket/st_account_payloads.h"
#include "data/socket/st_area_channel_setting_changed.h"
#include "data/socket/st_area_payloads.h"
#include "data/socket/st_relationship_payloads.h"
#include "data/socket/st_voice_channel_payloads.h"

namespace zeph {

namespace {

template <class Record>
std::shared_ptr<const SocketPackageObject> decode(const QString &body)
{
    return std::make_shared<const Record>(Record::fromJson(body));
}

} // namespace

std::shared_ptr<const SocketPackageObject> decodeSocketPayload(SocketPackageType type, const QString &body)
{
    using T = SocketPackageType;
    switch (type) {
    case T::error:
    case T::heartbeat:
    case T::login:
    case T::res: return nullptr;
    case T::exit: return decode<StX>(body);
    case T::friendReq: return decode<StFriendReq>(body);
    case T::friendAcp: return decode<StFriendAcp>(body);
    case T::friendDel: return decode<StFriendDel>(body);
    case T::paymentRet: return decode<StPaymentRet>(body);
    case T::areaPersonKickOut: return decode<StAreaPersonKickOut>(body);
    case T::areaPersonVoiceDisabled: return decode<StAreaPersonVoiceDisabledChanged>(body);
    case T::areaPersonTextDisabled: return decode<StAreaPersonTextDisabledChanged>(body);
    case T::areaPersonMoved: return decode<StAreaPersonMoved>(body);
    case T::areaPrivilegeChanged: return decode<StAreaPrivilegeChanged>(body);
    case T::areaChannelDeleted: return decode<StAreaChannelDeleted>(body);
    case T::areaDeleted: return decode<StAreaDeleted>(body);
    case T::areaChannelPersonOut: return decode<StAreaChannelPersonOut>(body);
    case T::areaChannelSettingChanged: return decode<StAreaChannelSettingChanged>(body);
    case T::areaPersonLeave: return decode<StAreaPersonLeave>(body);
    case T::areaPersonEnter: return decode<StAreaPersonEnter>(body);
    case T::areaVoiceChannelSticker: return decode<StVoiceChannelInteractionSticker>(body);
    case T::areaPersonPrivilegeChanged: return decode<StAreaPersonPrivilegeChanged>(body);
    case T::wxBindingResult: return decode<SocketWxBindingResult>(body);
    case T::areaChannelsChanged: return decode<StAreaChannelsChanged>(body);
    case T::personInfoChanged: return decode<StPersonInfoChanged>(body);
    case T::personLoginStateChanged: return decode<StPersonLoginStateChanged>(body);
    case T::areaInfoChanged: return decode<StAreaInfoChanged>(body);
    case T::areaChannelSongStateChanged: return decode<StAreaChannelSongStateChanged>(body);
    case T::areaChannelScreenShareReceivedState: return decode<StAreaChannelScreenShareReceivedState>(body);
    }
    return nullptr;
}

} // namespace zeph
