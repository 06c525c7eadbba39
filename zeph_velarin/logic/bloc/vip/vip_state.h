#pragma once

#include "data/models/vip_role.h"

#include <QList>
#include <QString>

#include <optional>

namespace zeph {

/// How a membership is paid.
enum class PayChannel { aliPay, weChatPay };

/// On the wire: "ALIPAY" for Alipay, "WECHAT" for every other channel.
[[nodiscard]] QString payChannelWireText(PayChannel channel);

/// The membership line under a user's name, from the end time (epoch ms): "尚未认证公民" for 0,
/// "会员已过期" once passed, else "会员有效期至：yyyy 年 MM 月 dd 日" (local day).
[[nodiscard]] QString vipStatusText(qint64 endTimeMs, qint64 nowMs);
[[nodiscard]] QString vipStatusText(qint64 endTimeMs);

/// What the membership dialog shows: the plans, the choices of the three steps, the QR code of
/// the current order and whether the payment is confirmed.
struct VipState {
    QList<VipRole> vipRoles;
    std::optional<int> selectedIndex;
    std::optional<PayChannel> payType;
    QString qrContent;
    bool paySuccess = false;
    /// The new membership end, epoch milliseconds.
    qint64 paySuccessDes = 0;
    /// A messaging connection-state change was seen while the dialog was open.
    bool socketLost = false;
    /// The current order's QR code has expired.
    bool outdated = false;
    qint64 qrCodeEndTime = 0;
    /// The current order's QR code expires at this time (epoch milliseconds).
    qint64 queryEndTime = 0;

    /// 0 choose a plan, 1 choose a pay channel, 2 scan the code; 0 again once paid.
    [[nodiscard]] int step() const;
    /// The chosen plan; none when no plan (or one out of the list) is chosen.
    [[nodiscard]] std::optional<VipRole> itemSelecting() const;

    [[nodiscard]] VipState copyWithPayTypeToNull() const;
    [[nodiscard]] VipState copyWithVipSelectToNull() const;
    /// Chooses plan `index`: the QR code counts as live again and its times are cleared.
    [[nodiscard]] VipState overwriteSelected(int index) const;

    /// Compares what the views show; the three times take no part.
    friend bool operator==(const VipState &a, const VipState &b);
};

} // namespace zeph
