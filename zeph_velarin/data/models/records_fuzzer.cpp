#include "data/models/area_role.h"
#include "data/models/channel.h"
#include "data/models/default_area_avatar.h"
#include "data/models/member.h"
#include "data/models/user.h"
#include "data/models/vip_role.h"
#include "data/models/voice_channel_member.h"

#include <cstddef>
#include <cstdint>

// Whatever JSON the service sends, the record decoders answer a record or nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto json = json_qt::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!json)
        return 0;
    using namespace zeph;
    (void)asUser(*json);
    (void)asUserDetail(*json);
    (void)asSelfDetail(*json);
    (void)asRobotUser(*json, RobotType::chat);
    (void)MembersList::membersListFromJson(*json);
    (void)VipRole::fromData(*json);
    (void)VoiceChannelMember::fromMap(*json);
    (void)Channel::fromMap(ChannelTag::common, *json);
    (void)ChannelPermission::fromMap(*json);
    (void)ChannelList::fromJson(*json, QStringLiteral("area"));
    (void)channelFromDetail(QStringLiteral("c"), *json);
    (void)AreaRole::fromAreaRoleJson(*json);
    (void)areaPermissionItemFormJson(*json);
    (void)DefaultAreaAvatar::fromJson(*json);
    return 0;
}
