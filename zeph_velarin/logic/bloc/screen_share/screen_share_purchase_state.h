#pragma once

#include "data/models/screen_share_purchase.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace zeph {

/// How a share plan is paid, in the order the purchase dialog offers them.
enum class ScreenSharePurchasePayMethod { wechat, alipay };

/// Shown on the pay-method card: "微信支付", "支付宝".
[[nodiscard]] QString payMethodLabel(ScreenSharePurchasePayMethod method);
/// Sent to the service and part of the order cache's key: "WECHATPAY", "ALIPAY".
[[nodiscard]] QString payMethodPayType(ScreenSharePurchasePayMethod method);
inline constexpr ScreenSharePurchasePayMethod kScreenSharePurchasePayMethods[] = {ScreenSharePurchasePayMethod::wechat,
                                                                                  ScreenSharePurchasePayMethod::alipay};

/// What the share-plan purchase and result dialogs show. The dialogs open and close when their
/// notifier flips; the expiry counter grows each time the order shown reaches its expiry.
struct ScreenSharePurchaseState {
    bool openPurchaseDialogNotifier = false;
    bool closePurchaseDialogNotifier = false;
    bool openPurchaseResultDialogNotifier = false;
    bool closePurchaseResultDialogNotifier = false;
    int purchaseQrCodeExpireNotifier = 0;
    /// The plans of the last fetch, in the service's order.
    QList<ScreenSharePurchasePlan> purchasePlans;
    /// goodsId of the chosen plan; -1 for none.
    qint64 selectedPurchasePlanId = -1;
    ScreenSharePurchasePayMethod selectedPurchasePayMethod = ScreenSharePurchasePayMethod::wechat;
    /// The order of the chosen plan and pay method whose code shows; empty while it has none.
    ScreenSharePurchaseOrder currentPurchaseOrder;
    bool purchasePaySuccess = false;
    /// The new Pro end of the payment record, seconds since the epoch.
    qint64 screenShareProEndTime = 0;
    /// The goods name of the payment record.
    QString purchasePlanPayName;
    bool isScreenShareOrderType = false;
    /// The service made no order for the chosen pair: the empty code box offers a new try.
    bool purchaseOrderFailed = false;

    /// The chosen plan; none while no listed plan has that id.
    [[nodiscard]] std::optional<ScreenSharePurchasePlan> currentPurchasePlan() const;
    [[nodiscard]] QDateTime screenShareProEndDateTime() const;
    /// "Pro版有效期：" and the new end's local day, "yyyy-MM-dd".
    [[nodiscard]] QString screenShareProEndTimeText() const;
    /// The order cache's key of the chosen pair: the goodsId's digits, then the pay type.
    [[nodiscard]] QString selectionKey() const;

    friend bool operator==(const ScreenSharePurchaseState &, const ScreenSharePurchaseState &) = default;
};

} // namespace zeph
