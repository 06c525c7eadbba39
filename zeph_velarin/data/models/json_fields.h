#pragma once

#include "json_qt/json_qt.h"

#include <QString>

#include <optional>
#include <string_view>

namespace zeph::json_fields {

/// Readers for keys whose JSON type matters: a required key of the wrong type makes the
/// whole record undecodable (nullopt), an optional one is simply absent.
[[nodiscard]] inline const json_qt::Json *member(const json_qt::Json &map, std::string_view key)
{
    if (!map.is_object())
        return nullptr;
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &*it;
}

[[nodiscard]] inline std::optional<QString> text(const json_qt::Json &map, std::string_view key)
{
    const auto *value = member(map, key);
    if (!value || !value->is_string())
        return std::nullopt;
    return QString::fromStdString(value->get<std::string>());
}

[[nodiscard]] inline std::optional<qint64> integer(const json_qt::Json &map, std::string_view key)
{
    const auto *value = member(map, key);
    if (!value || !value->is_number_integer())
        return std::nullopt;
    return value->get<qint64>();
}

[[nodiscard]] inline std::optional<bool> boolean(const json_qt::Json &map, std::string_view key)
{
    const auto *value = member(map, key);
    if (!value || !value->is_boolean())
        return std::nullopt;
    return value->get<bool>();
}

/// True when the key is missing or null.
[[nodiscard]] inline bool absent(const json_qt::Json &map, std::string_view key)
{
    const auto *value = member(map, key);
    return !value || value->is_null();
}

/// The JSON value written as text whatever its type (a string without quotes, "null" when absent).
[[nodiscard]] inline QString anyAsText(const json_qt::Json &map, std::string_view key)
{
    const auto *value = member(map, key);
    if (!value || value->is_null())
        return QStringLiteral("null");
    if (value->is_string())
        return QString::fromStdString(value->get<std::string>());
    return json_qt::dump(*value);
}

} // namespace zeph::json_fields
