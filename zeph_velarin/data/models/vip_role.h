#pragma once

#include "json_qt/json_qt.h"

#include <QList>
#include <QString>

#include <optional>

namespace zeph {

/// One membership plan offered for purchase; prices in fen.
struct VipRole {
    QString id;
    QString name;
    qint64 price = 0;
    QString content;
    std::optional<qint64> originalPrice;
    std::optional<QString> discount;

    [[nodiscard]] static std::optional<VipRole> fromJson(const json_qt::Json &map);
    /// One plan per element, in order; nullopt when any element misses a required key.
    [[nodiscard]] static std::optional<QList<VipRole>> fromData(const json_qt::Json &list);

    /// Yuan with at least one decimal, computed on the integer ("19.9", "18.0", "0.0").
    [[nodiscard]] QString personRolePriceStr() const;
    [[nodiscard]] QString personRoleOriginalPriceStr() const;
    friend bool operator==(const VipRole &, const VipRole &) = default;
};

/// Fen as yuan text with at least one decimal and no float rounding.
[[nodiscard]] QString yuanText(qint64 fen);

} // namespace zeph
