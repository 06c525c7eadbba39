#include "json_qt/json_qt.h"

namespace json_qt {

namespace {

const Json *member(const Json &value, std::string_view key)
{
    if (!value.is_object()) {
        return nullptr;
    }
    const auto it = value.find(key);
    if (it == value.end() || it->is_null()) {
        return nullptr;
    }
    return &*it;
}

} // namespace

bool nestedTooDeep(const QByteArray &text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > kMaxDepth) {
                return true;
            }
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

std::optional<Json> parse(const QByteArray &text)
{
    if (nestedTooDeep(text)) {
        return std::nullopt;
    }
    Json parsed = Json::parse(text.constBegin(), text.constEnd(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        return std::nullopt;
    }
    return parsed;
}

std::optional<Json> parse(const QString &text)
{
    return parse(text.toUtf8());
}

QByteArray dumpBytes(const Json &value)
{
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QString dump(const Json &value)
{
    return QString::fromUtf8(dumpBytes(value));
}

QString textOr(const Json &value, std::string_view key, const QString &fallback)
{
    const Json *found = member(value, key);
    if (found == nullptr || !found->is_string()) {
        return fallback;
    }
    return QString::fromStdString(found->get_ref<const std::string &>());
}

qint64 intOr(const Json &value, std::string_view key, qint64 fallback)
{
    const Json *found = member(value, key);
    if (found == nullptr) {
        return fallback;
    }
    if (found->is_number_integer()) {
        return found->get<qint64>();
    }
    if (found->is_number_unsigned()) {
        const auto unsignedValue = found->get<quint64>();
        return unsignedValue > static_cast<quint64>(std::numeric_limits<qint64>::max()) ? fallback
                                                                                         : static_cast<qint64>(unsignedValue);
    }
    return fallback;
}

double realOr(const Json &value, std::string_view key, double fallback)
{
    const Json *found = member(value, key);
    if (found == nullptr || !found->is_number()) {
        return fallback;
    }
    return found->get<double>();
}

bool boolOr(const Json &value, std::string_view key, bool fallback)
{
    const Json *found = member(value, key);
    if (found == nullptr || !found->is_boolean()) {
        return fallback;
    }
    return found->get<bool>();
}

Json arrayOr(const Json &value, std::string_view key)
{
    const Json *found = member(value, key);
    if (found == nullptr || !found->is_array()) {
        return Json::array();
    }
    return *found;
}

Json objectOr(const Json &value, std::string_view key)
{
    const Json *found = member(value, key);
    if (found == nullptr || !found->is_object()) {
        return Json::object();
    }
    return *found;
}

QStringList textListOr(const Json &value, std::string_view key)
{
    QStringList texts;
    const Json *found = member(value, key);
    if (found == nullptr || !found->is_array()) {
        return texts;
    }
    for (const Json &entry : *found) {
        if (entry.is_string()) {
            texts.append(QString::fromStdString(entry.get_ref<const std::string &>()));
        }
    }
    return texts;
}

} // namespace json_qt
