#pragma once

#include "logic/bloc/vip/vip_state.h"

#include <QString>

#include <variant>

namespace zeph {

struct VipInitial {
    bool operator==(const VipInitial &) const = default;
};
/// Loads the plans and the reference end time.
struct VipFetchInfo {
    bool operator==(const VipFetchInfo &) const = default;
};
struct VipGetItemSelect {
    int index = 0;
    bool operator==(const VipGetItemSelect &) const = default;
};
struct VipPayChanelSelect {
    PayChannel channel = PayChannel::weChatPay;
    bool operator==(const VipPayChanelSelect &) const = default;
};
/// Orders the chosen plan over the chosen channel (again, when the code expired).
struct VipPayToCreateOrder {
    bool operator==(const VipPayToCreateOrder &) const = default;
};
/// The expiry timer of the order whose code is `qrContent` fired.
struct VipQrCodeTimeout {
    QString qrContent;
    bool operator==(const VipQrCodeTimeout &) const = default;
};
/// A pushed result of one of this dialog's orders; `endTime` in epoch milliseconds.
struct VipPayResult {
    QString status;
    qint64 endTime = 0;
    bool operator==(const VipPayResult &) const = default;
};
struct VipSocketLost {
    bool operator==(const VipSocketLost &) const = default;
};
struct VipBackToPreviousStep {
    bool operator==(const VipBackToPreviousStep &) const = default;
};

using VipEvent = std::variant<VipInitial, VipFetchInfo, VipGetItemSelect, VipPayChanelSelect, VipPayToCreateOrder,
                              VipQrCodeTimeout, VipPayResult, VipSocketLost, VipBackToPreviousStep>;

} // namespace zeph
