#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace zeph {

/// One row of an enumeration's text table: the member, its name and its wire text ("" when none).
template <typename E>
struct EnumText {
    E value;
    const char *name;
    const char *wire;
};

/// "<Enum>.<member>" from the enumeration's table.
template <typename E, std::size_t N>
[[nodiscard]] QString enumToString(const char *enumName, const std::array<EnumText<E>, N> &table, E value)
{
    for (const auto &row : table) {
        if (row.value == value)
            return QString::fromLatin1(enumName) + QLatin1Char('.') + QString::fromLatin1(row.name);
    }
    return QString::fromLatin1(enumName) + QStringLiteral(".unknown");
}

/// The wire text of a member, "" when it has none.
template <typename E, std::size_t N>
[[nodiscard]] QString enumToWire(const std::array<EnumText<E>, N> &table, E value)
{
    for (const auto &row : table) {
        if (row.value == value)
            return QString::fromLatin1(row.wire);
    }
    return {};
}

/// The first member (in declaration order) whose non-empty wire text equals `text`, else `fallback`.
template <typename E, std::size_t N>
[[nodiscard]] E enumFromWire(const std::array<EnumText<E>, N> &table, const QString &text, E fallback)
{
    for (const auto &row : table) {
        if (row.wire[0] != '\0' && text == QLatin1String(row.wire))
            return row.value;
    }
    return fallback;
}

} // namespace zeph
