#include "logic/bloc/channel_invitation/channel_invitation_state.h"

namespace zeph {

ChannelInvitationStates ChannelInvitationStates::copyWith(const Changes &changes) const
{
    ChannelInvitationStates next = *this;
    next.dealInvitationContentTimes = changes.dealInvitationContentTimes.value_or(dealInvitationContentTimes);
    next.pressEnterChannelTimes = changes.pressEnterChannelTimes.value_or(pressEnterChannelTimes);
    next.status = changes.status.value_or(status);
    next.areaId = changes.areaId.value_or(areaId);
    next.areaName = changes.areaName.value_or(areaName);
    next.channelId = changes.channelId.value_or(channelId);
    next.channelName = changes.channelName.value_or(channelName);
    next.channelType = changes.channelType.value_or(channelType);
    next.inviterUid = changes.inviterUid.value_or(inviterUid);
    next.areaAvatar = changes.areaAvatar.value_or(areaAvatar);
    next.areaInviteIds = changes.areaInviteIds.value_or(areaInviteIds);
    next.token = changes.token.value_or(token);
    return next;
}

ChannelInvitationDetailModel ChannelInvitationStates::channelInvitationDetailModel() const
{
    return {status, inviterUid, areaId, areaName, areaAvatar, channelId, channelName, channelType};
}

} // namespace zeph
