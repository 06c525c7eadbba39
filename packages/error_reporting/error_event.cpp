#include "error_reporting/error_event.h"

namespace error_reporting {

json_qt::Json ErrorEvent::toJson() const
{
    using json_qt::Json;
    Json event = Json::object();
    event["event_id"] = eventId;
    event["timestamp"] = timestamp.toUTC().toString(Qt::ISODateWithMs);
    event["level"] = level;
    event["platform"] = "native";
    event["release"] = release;
    event["server_name"] = serverName;
    if (!logger.isEmpty()) {
        event["logger"] = logger;
    }
    Json exception = Json::object();
    exception["type"] = exceptionType;
    exception["value"] = exceptionText;
    if (!stackTrace.isEmpty()) {
        exception["stacktrace"] = stackTrace;
    }
    event["exception"] = Json::object({{"values", Json::array({exception})}});
    event["extra"] = Json::object({{"hint", hint}});
    Json tagObject = Json::object();
    for (const auto &[key, value] : tags) {
        tagObject[key.toStdString()] = value;
    }
    event["tags"] = tagObject;
    if (user) {
        Json userObject = Json::object();
        userObject["id"] = user->id;
        if (!user->name.isEmpty()) {
            userObject["username"] = user->name;
        }
        userObject["data"] = user->data;
        event["user"] = userObject;
    }
    Json crumbs = Json::array();
    for (const Breadcrumb &crumb : breadcrumbs) {
        crumbs.push_back(Json::object({{"timestamp", crumb.time.toUTC().toString(Qt::ISODateWithMs)},
                                       {"category", crumb.category},
                                       {"level", crumb.level},
                                       {"message", crumb.message}}));
    }
    event["breadcrumbs"] = Json::object({{"values", crumbs}});
    return event;
}

} // namespace error_reporting
