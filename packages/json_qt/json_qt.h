#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

/// Lets `ordered_json` hold and yield `QString` (and so `QStringList`) directly.
namespace nlohmann {
template <>
struct adl_serializer<QString> {
    static void to_json(ordered_json &j, const QString &value) { j = value.toStdString(); }
    static void to_json(json &j, const QString &value) { j = value.toStdString(); }
    template <typename BasicJson>
    static void from_json(const BasicJson &j, QString &value)
    {
        value = QString::fromStdString(j.template get<std::string>());
    }
};
} // namespace nlohmann

namespace json_qt {

using Json = nlohmann::ordered_json;

/// The deepest nesting of arrays and objects `parse` accepts. Copies, dumps and the walks over
/// decoded documents recurse once per level, so deeper text is refused before it is decoded.
inline constexpr int kMaxDepth = 256;

/// Parses UTF-8 JSON text; nullopt for anything that is not well-formed JSON or that nests
/// deeper than kMaxDepth.
[[nodiscard]] std::optional<Json> parse(const QByteArray &text);
[[nodiscard]] std::optional<Json> parse(const QString &text);
/// Whether the text opens more than kMaxDepth arrays and objects inside each other (brackets
/// inside strings do not count); a linear scan without recursion, for any input.
[[nodiscard]] bool nestedTooDeep(const QByteArray &text);

/// Compact JSON text, invalid UTF-8 replaced rather than thrown.
[[nodiscard]] QByteArray dumpBytes(const Json &value);
[[nodiscard]] QString dump(const Json &value);

/// Defensive readers of one member of an object. A missing member, a null, a wrong type or a
/// `value` that is not an object gives the fallback; they never throw.
[[nodiscard]] QString textOr(const Json &value, std::string_view key, const QString &fallback = {});
[[nodiscard]] qint64 intOr(const Json &value, std::string_view key, qint64 fallback = 0);
[[nodiscard]] double realOr(const Json &value, std::string_view key, double fallback = 0.0);
[[nodiscard]] bool boolOr(const Json &value, std::string_view key, bool fallback = false);
/// The member when it is an array, else an empty array.
[[nodiscard]] Json arrayOr(const Json &value, std::string_view key);
/// The member when it is an object, else an empty object.
[[nodiscard]] Json objectOr(const Json &value, std::string_view key);
/// The texts of an array member; entries that are not texts are skipped.
[[nodiscard]] QStringList textListOr(const Json &value, std::string_view key);

} // namespace json_qt
