#include "tracking_service/tracking_common_param.h"

namespace tracking_service {

json_qt::Json TrackingCommonParam::toJson() const
{
    json_qt::Json map = json_qt::Json::object();
    map["Wendro-Uid"] = user;
    map["Wendro-Device"] = device;
    map["Wendro-Version"] = version;
    map["Wendro-VersionNo"] = versionNo;
    map["Wendro-OptTime"] = optTime;
    map["Wendro-App-Id"] = appId;
    return map;
}

} // namespace tracking_service
