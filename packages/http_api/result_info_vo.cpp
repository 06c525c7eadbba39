#include "http_api/result_info_vo.h"

#include <string>

namespace http_api {

namespace {

bool matches(const Json &data, DataKind kind)
{
    switch (kind) {
    case DataKind::any: return true;
    case DataKind::map:
    case DataKind::textMap: return data.is_object();
    case DataKind::list: return data.is_array();
    case DataKind::boolean: return data.is_boolean();
    case DataKind::text: return data.is_string();
    }
    return false;
}

QString textMember(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return {};
    }
    if (!it->is_string()) {
        throw EnvelopeError(std::string("envelope member \"") + key + "\" is not a string");
    }
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

ResultInfoVO ResultInfoVO::fromJsonStr(const QString &text, DataKind kind)
{
    const QByteArray bytes = text.toUtf8();
    auto parsed = json_qt::parse(bytes);
    if (!parsed) {
        if (json_qt::nestedTooDeep(bytes)) {
            throw EnvelopeError("envelope nests deeper than " + std::to_string(json_qt::kMaxDepth) + " levels");
        }
        throw EnvelopeError("envelope is not JSON");
    }
    if (!parsed->is_object()) {
        throw EnvelopeError("envelope is not a JSON object");
    }
    ResultInfoVO result;
    const auto data = parsed->find("data");
    if (data != parsed->end() && !data->is_null()) {
        if (!matches(*data, kind)) {
            throw EnvelopeError("envelope data has an unexpected kind");
        }
        result.data = std::move(*data);
    }
    const auto status = parsed->find("status");
    if (status != parsed->end() && !status->is_null()) {
        if (!status->is_boolean()) {
            throw EnvelopeError("envelope member \"status\" is not a boolean");
        }
        result.status = status->get<bool>();
    }
    result.message = textMember(*parsed, "message");
    result.error = textMember(*parsed, "error");
    result.code = textMember(*parsed, "code");
    return result;
}

Json ResultInfoVO::toJson() const
{
    Json json = Json::object();
    if (data) {
        json["data"] = *data;
    }
    json["message"] = message;
    json["status"] = status;
    json["error"] = error;
    json["code"] = code;
    return json;
}

} // namespace http_api
