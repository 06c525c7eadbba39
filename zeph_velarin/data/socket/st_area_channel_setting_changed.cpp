#include "data/socket/st_area_channel_setting_changed.h"

#include "data/socket/payload_fields.h"
#include "etc/error/error_service.h"

#include <limits>

namespace zeph {

using namespace payload_fields;

ZEPH_SOCKET_RECORD_FROM_JSON(StAreaChannelSettingChanged)

StAreaChannelSettingChanged StAreaChannelSettingChanged::fromMap(const json_qt::Json &map)
{
    StAreaChannelSettingChanged record;
    try {
        record.area = requiredText(map, "area");
        record.name = requiredText(map, "name");
        record.type = requiredText(map, "type");
        record.channel = requiredText(map, "channel");
        record.secret = requiredFlag(map, "secret");
        record.memberPublic = requiredFlag(map, "memberPublic");
        const qint64 gap = requiredInteger(map, "textGapSecond");
        if (gap < std::numeric_limits<int>::min() || gap > std::numeric_limits<int>::max()) {
            throw SocketPayloadError("payload key \"textGapSecond\" is out of range");
        }
        record.textGapSecond = static_cast<int>(gap);
        record.accessible = requiredIntegerList(map, "accessible");
        record.disableVoice = requiredIntegerList(map, "disableVoice");
        record.disableText = requiredIntegerList(map, "disableText");
        const auto maxMember = map.find("maxMember");
        if (maxMember != map.end() && maxMember->is_number_integer() && record.type == QStringLiteral("VOICE")) {
            const qint64 value = requiredInteger(map, "maxMember");
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
                record.maxMember = static_cast<int>(value);
            }
        }
    } catch (const SocketPayloadError &error) {
        ErrorService::error(error, QStringLiteral("StAreaChannelSettingChanged"));
        return StAreaChannelSettingChanged{};
    }
    return record;
}

json_qt::Json StAreaChannelSettingChanged::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["name"] = name;
    map["type"] = type;
    map["area"] = area;
    map["channel"] = channel;
    map["secret"] = secret;
    map["memberPublic"] = memberPublic;
    map["textGapSecond"] = textGapSecond;
    map["accessible"] = std::vector<int>(accessible.begin(), accessible.end());
    map["disableVoice"] = std::vector<int>(disableVoice.begin(), disableVoice.end());
    map["disableText"] = std::vector<int>(disableText.begin(), disableText.end());
    if (maxMember) {
        map["maxMember"] = *maxMember;
    }
    return map;
}

} // namespace zeph
