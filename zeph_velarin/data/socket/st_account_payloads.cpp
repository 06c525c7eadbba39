#include "data/socket/st_account_payloads.h"

#include "data/socket/payload_fields.h"

namespace zeph {

using namespace payload_fields;

StX StX::fromJson(const QString &text)
{
    return fromMap(objectFromText(text));
}

StX StX::fromMap(const json_qt::Json &map)
{
    StX record;
    record.deviceName = requiredText(map, "deviceName");
    record.time = decimalTimeText(map, "time");
    record.kill = requiredFlag(map, "kill");
    record.restart = requiredFlag(map, "restart");
    record.disable = flagOrFalse(map, "disable");
    record.disableMsg = textOrEmpty(map, "disableMsg");
    return record;
}

json_qt::Json StX::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["deviceName"] = deviceName;
    map["time"] = time;
    map["kill"] = kill;
    map["restart"] = restart;
    map["disableMsg"] = disableMsg;
    map["disable"] = disable;
    return map;
}

StPaymentRet StPaymentRet::fromJson(const QString &text)
{
    return fromMap(objectFromText(text));
}

StPaymentRet StPaymentRet::fromMap(const json_qt::Json &map)
{
    StPaymentRet record;
    record.transactionId = requiredText(map, "transactionId");
    record.status = requiredText(map, "status");
    record.endTime = decimalTimeText(map, "endTime");
    record.goodsName = textOrEmpty(map, "goodsName");
    record.orderType = textOrEmpty(map, "orderType");
    return record;
}

json_qt::Json StPaymentRet::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["transactionId"] = transactionId;
    map["status"] = status;
    map["endTime"] = endTime;
    map["goodsName"] = goodsName;
    map["orderType"] = orderType;
    return map;
}

SocketWxBindingResult SocketWxBindingResult::fromJson(const QString &text)
{
    return fromMap(objectFromText(text));
}

SocketWxBindingResult SocketWxBindingResult::fromMap(const json_qt::Json &map)
{
    SocketWxBindingResult record;
    record.person = textOrEmpty(map, "person");
    record.avatar = textOrEmpty(map, "avatar");
    record.name = textOrEmpty(map, "name");
    record.message = textOrEmpty(map, "message");
    record.bindingStatus = flagOrFalse(map, "bindingStatus");
    return record;
}

json_qt::Json SocketWxBindingResult::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["person"] = person;
    map["avatar"] = avatar;
    map["name"] = name;
    map["message"] = message;
    map["bindingStatus"] = bindingStatus;
    return map;
}

} // namespace zeph
