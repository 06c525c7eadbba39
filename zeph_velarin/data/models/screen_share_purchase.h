#pragma once

#include "json_qt/json_qt.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace zeph {

/// A screen-share purchase plan; texts are formatted by the service.
struct ScreenSharePurchasePlan {
    qint64 goodsId = 0;
    QString name;
    QString originPrice;
    QString monthAvgPrice;
    QString price;
    QString discount;

    /// All six keys required.
    [[nodiscard]] static std::optional<ScreenSharePurchasePlan> fromJson(const json_qt::Json &map);
    [[nodiscard]] json_qt::Json toJson() const;
    /// First run of digits in `monthAvgPrice`, "" when none.
    [[nodiscard]] QString monthAveragePriceAmount() const;
    /// First run of non-digits in `monthAvgPrice`, "" when none.
    [[nodiscard]] QString monthAveragePriceUnit() const;
    friend bool operator==(const ScreenSharePurchasePlan &, const ScreenSharePurchasePlan &) = default;
};

struct ScreenSharePurchaseOrder {
    QString orderNo;
    QString qrCodeContent;
    QString qrCodeExpireAt; ///< seconds since the epoch, as text

    [[nodiscard]] static std::optional<ScreenSharePurchaseOrder> fromJson(const json_qt::Json &map);
    [[nodiscard]] json_qt::Json toJson() const;
    [[nodiscard]] QDateTime qrCodeExpireAtDateTime() const;
    [[nodiscard]] bool expired(const QDateTime &now = QDateTime::currentDateTime()) const;
    friend bool operator==(const ScreenSharePurchaseOrder &, const ScreenSharePurchaseOrder &) = default;
};

} // namespace zeph
