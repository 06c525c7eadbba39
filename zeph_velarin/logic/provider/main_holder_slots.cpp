#include "logic/provider/main_holder_slots.h"

#include "logic/provider/main_holder.h"

namespace zeph {

const std::array<MainHolderRowInfo, kMainHolderRows> &mainHolderRows()
{
    using R = MainHolderRow;
    static const std::array<MainHolderRowInfo, kMainHolderRows> rows{{
        {R::channelInvitation, "ChannelInvitationBloc", false, false},
        {R::nav, "NavBloc", false, true},
        {R::user, "UserBloc", false, false},
        {R::relationships, "RelationshipsBloc", false, false},
        {R::sessions, "SessionsBloc", false, false},
        {R::addFriendRequest, "AddFriendRequestBloc", false, false},
        {R::stickers, "StickersBloc", false, false},
        {R::setting, "SettingBloc", false, false},
        {R::voiceSetting, "VoiceSettingBloc", false, false},
        {R::emojis, "EmojisCubit", false, false},
        {R::reaction, "ReactionCubit", false, false},
        {R::mixer, "MixerBloc", false, false},
        {R::notificationSetting, "NotificationSettingBloc", false, false},
        {R::privacySetting, "PrivacySettingBloc", false, false},
        {R::invitationRewards, "InvitationRewardsBloc", false, false},
        {R::myAreas, "MyAreasBloc", true, true},
        {R::areaJoinChannel, "AreaJoinChannelCubit", true, false},
        {R::myAreasCode, "MyAreasCodeBloc", true, false},
        {R::channelSetting, "ChannelSettingBloc", true, false},
        {R::internet, "InternetCubit", false, true},
        {R::onBoard, "OnBoardCubit", false, true},
        {R::voiceChannelDetail, "VoiceChannelDetailBloc", false, false},
        {R::mention, "MentionBloc", true, false},
        {R::topMessage, "TopMessageBloc", false, false},
        {R::appFocus, "AppFocusCubit", false, true},
        {R::areaChangeMemberLevel, "AreaChangeMemberLevelCubit", false, false},
        {R::changelog, "ChangelogCubit", false, false},
        {R::localAccompaniment, "LocalAccompanimentBloc", false, false},
        {R::screenShare, "ScreenShareBloc", false, false},
        {R::screenSharePurchase, "ScreenSharePurchaseBloc", false, false},
        {R::disturb, "DisturbCubit", false, false},
    }};
    return rows;
}

const MainHolderRowInfo &mainHolderRow(MainHolderRow row)
{
    return mainHolderRows()[static_cast<std::size_t>(row)];
}

void MainHolderSlots::fill(MainHolderRow row, Factory factory)
{
    if (mainHolderRow(row).builtIn) {
        return;
    }
    m_factories[static_cast<std::size_t>(row)] = std::move(factory);
}

const MainHolderSlots::Factory &MainHolderSlots::factory(MainHolderRow row) const
{
    return m_factories[static_cast<std::size_t>(row)];
}

} // namespace zeph
