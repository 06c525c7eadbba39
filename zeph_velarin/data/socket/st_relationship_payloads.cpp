#include "data/socket/st_relationship_payloads.h"

#include "data/socket/payload_fields.h"

namespace zeph {

using namespace payload_fields;

FriendCardFields FriendCardFields::fromMap(const json_qt::Json &map)
{
    return FriendCardFields{requiredText(map, "person"), requiredText(map, "type"), requiredText(map, "name"),
                            requiredText(map, "avatar")};
}

json_qt::Json FriendCardFields::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["person"] = person;
    map["type"] = type;
    map["name"] = name;
    map["avatar"] = avatar;
    return map;
}

StFriendReq StFriendReq::fromJson(const QString &text)
{
    return fromMap(objectFromText(text));
}

StFriendReq StFriendReq::fromMap(const json_qt::Json &map)
{
    StFriendReq record;
    static_cast<FriendCardFields &>(record) = FriendCardFields::fromMap(map);
    return record;
}

StFriendAcp StFriendAcp::fromJson(const QString &text)
{
    return fromMap(objectFromText(text));
}

StFriendAcp StFriendAcp::fromMap(const json_qt::Json &map)
{
    StFriendAcp record;
    static_cast<FriendCardFields &>(record) = FriendCardFields::fromMap(map);
    return record;
}

StFriendDel StFriendDel::fromJson(const QString &text)
{
    return fromMap(objectFromText(text));
}

StFriendDel StFriendDel::fromMap(const json_qt::Json &map)
{
    StFriendDel record;
    record.person = requiredText(map, "person");
    return record;
}

json_qt::Json StFriendDel::toMap() const
{
    return json_qt::Json{{"person", person}};
}

StPersonInfoChanged StPersonInfoChanged::fromJson(const QString &text)
{
    return fromMap(objectFromText(text));
}

StPersonInfoChanged StPersonInfoChanged::fromMap(const json_qt::Json &map)
{
    StPersonInfoChanged record;
    record.person = textOrEmpty(map, "person");
    return record;
}

json_qt::Json StPersonInfoChanged::toMap() const
{
    return json_qt::Json{{"person", person}};
}

StPersonLoginStateChanged StPersonLoginStateChanged::fromJson(const QString &text)
{
    return fromMap(objectFromText(text));
}

StPersonLoginStateChanged StPersonLoginStateChanged::fromMap(const json_qt::Json &map)
{
    StPersonLoginStateChanged record;
    record.person = textOrEmpty(map, "person");
    record.type = textOrEmpty(map, "type");
    return record;
}

json_qt::Json StPersonLoginStateChanged::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["person"] = person;
    map["type"] = type;
    return map;
}

} // namespace zeph
