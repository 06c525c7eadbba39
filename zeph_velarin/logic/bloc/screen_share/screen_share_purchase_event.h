#pragma once

#include "data/socket/st_account_payloads.h"
#include "logic/bloc/screen_share/screen_share_purchase_state.h"

#include <variant>

namespace zeph {

/// Opens the purchase dialog: clears the last payment, fetches the plans, shows the first plan's
/// order.
struct ScreenSharePurchaseDialogOpen {};
/// Asks an open purchase dialog to close (a payment arrived, the user left the voice channel).
struct ScreenSharePurchaseDialogClose {};
struct ScreenSharePurchaseResultDialogOpen {};
struct ScreenSharePurchaseResultDialogClose {};
struct ScreenSharePurchasePlanSelect {
    qint64 goodsId = -1;
};
struct ScreenSharePurchasePayMethodSelect {
    ScreenSharePurchasePayMethod method = ScreenSharePurchasePayMethod::wechat;
};
/// The purchase dialog has closed: orders forgotten, the first plan and WeChat chosen again.
struct ScreenShareClearStateWhenPurchaseDialogClose {};
/// A new order for the chosen pair, replacing the cached one (the refresh cover).
struct ScreenSharePurchasePayQrCodeRebuild {};
/// The order shown has reached its expiry.
struct ScreenSharePurchaseQrCodeTimeout {};
struct ScreenSharePurchasePayResultCallback {
    StPaymentRet record;
};
/// The result dialog has closed (or a new purchase starts): the payment fields cleared.
struct ScreenShareClearStateWhenPurchaseResultDialogClose {};

using ScreenSharePurchaseEvent =
    std::variant<ScreenSharePurchaseDialogOpen, ScreenSharePurchaseDialogClose, ScreenSharePurchaseResultDialogOpen,
                 ScreenSharePurchaseResultDialogClose, ScreenSharePurchasePlanSelect, ScreenSharePurchasePayMethodSelect,
                 ScreenShareClearStateWhenPurchaseDialogClose, ScreenSharePurchasePayQrCodeRebuild,
                 ScreenSharePurchaseQrCodeTimeout, ScreenSharePurchasePayResultCallback,
                 ScreenShareClearStateWhenPurchaseResultDialogClose>;

} // namespace zeph
