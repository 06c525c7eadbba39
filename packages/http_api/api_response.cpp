#include "http_api/api_response.h"

namespace http_api {

Json ApiResponse::toJson() const
{
    Json json = Json::object();
    json["code"] = response.statusCode;
    if (content) {
        json["content"] = content->toJson();
    }
    if (error) {
        json["error"] = http_api::toString(*error);
    }
    json["status"] = status;
    json["message"] = message;
    return json;
}

QString ApiResponse::toString() const
{
    return json_qt::dump(toJson());
}

} // namespace http_api
