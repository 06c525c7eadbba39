#pragma once

#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

namespace zeph {

/// One value posted by the engine library: nothing, a truth value, an integer, a text or a
/// list of such values. Replies and events are lists built of these.
struct WireValue {
    using List = std::vector<WireValue>;
    std::variant<std::monostate, bool, qint64, QString, List> value;

    WireValue() = default;
    WireValue(std::nullptr_t) {}
    WireValue(bool b) : value(b) {}
    WireValue(int i) : value(qint64(i)) {}
    WireValue(qint64 i) : value(i) {}
    WireValue(const char *text) : value(QString::fromUtf8(text)) {}
    WireValue(QString text) : value(std::move(text)) {}
    WireValue(List list) : value(std::move(list)) {}

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(value); }
    [[nodiscard]] const List *asList() const { return std::get_if<List>(&value); }
    [[nodiscard]] const QString *asText() const { return std::get_if<QString>(&value); }
    [[nodiscard]] const qint64 *asInt() const { return std::get_if<qint64>(&value); }
    [[nodiscard]] const bool *asBool() const { return std::get_if<bool>(&value); }

    /// Short readable form for error messages: [0, "text", null, [1, true]].
    [[nodiscard]] QString describe() const;
    /// Name of the kind held: "null", "bool", "int", "text", "list".
    [[nodiscard]] const char *kindName() const;

    friend bool operator==(const WireValue &, const WireValue &) = default;
};

} // namespace zeph
