#include "data/models/area_role.h"

#include "data/models/json_fields.h"

namespace zeph {

std::optional<AreaRole> AreaRole::fromAreaRoleJson(const json_qt::Json &map)
{
    const auto id = json_fields::text(map, "role");
    const auto name = json_fields::text(map, "name");
    const auto level = json_fields::integer(map, "level");
    if (!id || !name || !level)
        return std::nullopt;
    return AreaRole{*id, *name, int(*level)};
}

std::optional<AreaRole> AreaRoleExtensionList::getRole(const QList<AreaRole> &roles, IdentityType identity)
{
    if (identity == IdentityType::unknown)
        return std::nullopt;
    const int level = identityLevel(identity);
    for (const auto &role : roles) {
        if (role.level == level)
            return role;
    }
    return std::nullopt;
}

QList<AreaPermissionItem> areaPermissionItemFormJson(const json_qt::Json &list)
{
    QList<AreaPermissionItem> items;
    if (!list.is_array())
        return items;
    for (const auto &element : list) {
        items.append(AreaPermissionItem{json_qt::textOr(element, "id"), json_qt::textOr(element, "name"),
                                        json_qt::textOr(element, "note"), json_qt::textOr(element, "category"),
                                        json_qt::boolOr(element, "active"), int(json_qt::intOr(element, "sort")),
                                        json_qt::textOr(element, "key")});
    }
    return items;
}

json_qt::Json areaPermissionItemToJson(const QList<AreaPermissionItem> &items)
{
    json_qt::Json list = json_qt::Json::array();
    for (const auto &item : items) {
        json_qt::Json map = json_qt::Json::object();
        map["id"] = item.id;
        map["name"] = item.name;
        map["note"] = item.note;
        map["category"] = item.category;
        map["active"] = item.active;
        map["sort"] = item.sort;
        map["key"] = item.key;
        list.push_back(std::move(map));
    }
    return list;
}

} // namespace zeph
