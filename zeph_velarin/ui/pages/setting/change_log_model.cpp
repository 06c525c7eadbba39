#include "ui/pages/setting/change_log_model.h"

namespace zeph {

ChangeLogModel ChangeLogModel::fromMap(const json_qt::Json &map)
{
    ChangeLogModel model;
    if (!map.is_object()) {
        return model;
    }
    model.dateTimestamp = json_qt::intOr(map, "dateTimestamp", 0);
    model.content = json_qt::textOr(map, "content");
    model.title = json_qt::textOr(map, "title");
    model.versionCode = json_qt::textOr(map, "version_code");
    return model;
}

json_qt::Json ChangeLogModel::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["dateTimestamp"] = dateTimestamp;
    map["content"] = content.toStdString();
    map["title"] = title.toStdString();
    map["version_code"] = versionCode.toStdString();
    return map;
}

QString ChangeLogModel::toJson() const
{
    return QString::fromStdString(toMap().dump());
}

} // namespace zeph
