#include "data/data/session_context.h"

#include "constants/emoji_data_provider.h"
#include "data/data/account/image_upload_provider.h"
#include "data/data/area/area_data_provider.h"
#include "data/data/area/area_member_data_provider.h"
#include "data/data/area/invitation_channel_provider.h"
#include "data/data/area_data_detail_provider.h"
#include "data/data/area_voice_member_data_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/chat/chat_engine_relays.h"
#include "data/data/chat/last_edit_data_provider.h"
#include "data/data/chat/rich_editor_provider.h"
#include "data/data/media_cache/image_data_provider.h"
#include "data/data/robots/music_robot_data_provider.h"
#include "data/data/tracking/tracking_data_provider.h"
#include "data/data/user_data_provider.h"
#include "data/data/user_voice_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "service/account/auth_data_provider.h"

#include <QtGlobal>

namespace zeph {

SessionContext::SessionContext(const Parts &parts)
    : m_parts(parts)
{
    Q_ASSERT(parts.identity && parts.repository && parts.users && parts.userVoices && parts.channels && parts.areas
             && parts.areaDetails && parts.areaMembers && parts.voiceMembers && parts.invitations && parts.musicRobots
             && parts.commands && parts.drafts && parts.sendTimes && parts.richEditor && parts.reactions
             && parts.emojis && parts.tracking && parts.images && parts.imageUploads);
}

SessionContext SessionContext::application()
{
    Parts parts;
    parts.identity = &AuthDataProvider::instance();
    parts.repository = &ImRepository::instance();
    parts.users = &UserDataProvider::instance();
    parts.userVoices = &UserVoiceProvider::instance();
    parts.channels = &ChannelDataProvider::instance();
    parts.areas = &AreaDataProvider::instance();
    parts.areaDetails = &AreaDataDetailProvider::instance();
    parts.areaMembers = &AreaMemberDataProvider::instance();
    parts.voiceMembers = &AreaVoiceMemberDataProvider::instance();
    parts.invitations = &InvitationChannelProvider::instance();
    parts.musicRobots = &MusicRobotDataProvider::instance();
    parts.commands = &CommandDataProvider::instance();
    parts.drafts = &LastEditDataProvider::instance();
    parts.sendTimes = &LastSendTimestampDataProvider::instance();
    parts.richEditor = &RichEditorProvider::instance();
    parts.reactions = &ReactionProvider::instance();
    parts.emojis = &EmojiDataProvider::instance();
    parts.tracking = &TrackingDataProvider::instance();
    parts.images = &ImageDataProvider::instance();
    parts.imageUploads = &ImageUploadProvider::instance();
    return SessionContext(parts);
}

} // namespace zeph
