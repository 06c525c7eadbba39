#include "data/socket/payload_fields.h"

#include "data/socket/socket_package_object.h"
#include "app_api/cast.h"

#include <cmath>
#include <limits>

namespace zeph::payload_fields {

namespace {

[[noreturn]] void fail(const char *key, const char *rule)
{
    throw SocketPayloadError(std::string("payload key \"") + key + "\" " + rule);
}

const Json *find(const Json &map, const char *key)
{
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &*it;
}

bool isAbsent(const Json *value)
{
    return value == nullptr || value->is_null();
}

std::optional<qint64> integerOf(const Json &value)
{
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) {
            return std::nullopt;
        }
        return static_cast<qint64>(number);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    return std::nullopt;
}

} // namespace

Json objectFromText(const QString &text)
{
    std::optional<Json> value = json_qt::parse(text);
    if (!value || !value->is_object()) {
        throw SocketPayloadError("payload is not a JSON object");
    }
    return std::move(*value);
}

QString requiredText(const Json &map, const char *key)
{
    const Json *value = find(map, key);
    if (value == nullptr || !value->is_string()) {
        fail(key, "must be text");
    }
    return value->get<QString>();
}

QString textOrEmpty(const Json &map, const char *key)
{
    const Json *value = find(map, key);
    if (isAbsent(value)) {
        return {};
    }
    if (!value->is_string()) {
        fail(key, "must be text or absent");
    }
    return value->get<QString>();
}

std::optional<QString> optionalText(const Json &map, const char *key)
{
    const Json *value = find(map, key);
    if (isAbsent(value)) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        fail(key, "must be text or absent");
    }
    return value->get<QString>();
}

bool requiredFlag(const Json &map, const char *key)
{
    const Json *value = find(map, key);
    if (value == nullptr || !value->is_boolean()) {
        fail(key, "must be true or false");
    }
    return value->get<bool>();
}

bool flagOrFalse(const Json &map, const char *key)
{
    const Json *value = find(map, key);
    if (isAbsent(value)) {
        return false;
    }
    if (!value->is_boolean()) {
        fail(key, "must be true, false or absent");
    }
    return value->get<bool>();
}

qint64 decimalTimeText(const Json &map, const char *key)
{
    return app_api::castInt(requiredText(map, key));
}

QStringList requiredTextList(const Json &map, const char *key)
{
    const Json *value = find(map, key);
    if (value == nullptr || !value->is_array()) {
        fail(key, "must be a list of texts");
    }
    QStringList list;
    list.reserve(static_cast<qsizetype>(value->size()));
    for (const Json &item : *value) {
        if (!item.is_string()) {
            fail(key, "must hold only texts");
        }
        list.append(item.get<QString>());
    }
    return list;
}

qint64 wholeNumberOrZero(const Json &map, const char *key)
{
    const Json *value = find(map, key);
    if (isAbsent(value)) {
        return 0;
    }
    if (const std::optional<qint64> integer = integerOf(*value)) {
        return *integer;
    }
    if (value->is_number_unsigned()) {
        return std::numeric_limits<qint64>::max();
    }
    if (!value->is_number_float()) {
        fail(key, "must be a number or absent");
    }
    const double number = std::trunc(value->get<double>());
    // Clamped: converting a double outside the integer range is undefined.
    if (number >= 9.2e18) {
        return std::numeric_limits<qint64>::max();
    }
    if (number <= -9.2e18) {
        return std::numeric_limits<qint64>::min();
    }
    return static_cast<qint64>(number);
}

qint64 requiredInteger(const Json &map, const char *key)
{
    const Json *value = find(map, key);
    const std::optional<qint64> integer = value == nullptr ? std::nullopt : integerOf(*value);
    if (!integer) {
        fail(key, "must be an integer");
    }
    return *integer;
}

QList<int> requiredIntegerList(const Json &map, const char *key)
{
    const Json *value = find(map, key);
    if (value == nullptr || !value->is_array()) {
        fail(key, "must be a list of integers");
    }
    QList<int> list;
    for (const Json &item : *value) {
        const std::optional<qint64> integer = integerOf(item);
        if (!integer || *integer < std::numeric_limits<int>::min() || *integer > std::numeric_limits<int>::max()) {
            fail(key, "must hold only integers");
        }
        list.append(static_cast<int>(*integer));
    }
    return list;
}

} // namespace zeph::payload_fields
