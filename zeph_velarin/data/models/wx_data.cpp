#include "data/models/wx_data.h"

namespace zeph {

WxData WxData::fromJson(const json_qt::Json &map)
{
    return WxData{json_qt::textOr(map, "loginUrl"), json_qt::textOr(map, "state")};
}

json_qt::Json WxData::toJson() const
{
    json_qt::Json map = json_qt::Json::object();
    map["loginUrl"] = loginUrl;
    map["state"] = state;
    return map;
}

WxLoginBindPhone WxLoginBindPhone::fromJson(const json_qt::Json &map)
{
    using namespace json_qt;
    return WxLoginBindPhone{textOr(map, "uid"),          boolOr(map, "stealth"),
                            textOr(map, "signature"),    textOr(map, "status"),
                            intOr(map, "disabledStartTime", -1), intOr(map, "disabledEndTime", -1),
                            textOr(map, "name"),         textOr(map, "message"),
                            boolOr(map, "success")};
}

json_qt::Json WxLoginBindPhone::toJson() const
{
    json_qt::Json map = json_qt::Json::object();
    map["uid"] = uid;
    map["stealth"] = stealth;
    map["signature"] = signature;
    map["status"] = status;
    map["disabledStartTime"] = disabledStartTime;
    map["disabledEndTime"] = disabledEndTime;
    map["name"] = name;
    map["message"] = message;
    map["success"] = success;
    return map;
}

} // namespace zeph
