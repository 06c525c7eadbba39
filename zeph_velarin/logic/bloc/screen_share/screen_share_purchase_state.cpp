#include "logic/bloc/screen_share/screen_share_purchase_state.h"

namespace zeph {

QString payMethodLabel(ScreenSharePurchasePayMethod method)
{
    return method == ScreenSharePurchasePayMethod::alipay ? QStringLiteral("支付宝") : QStringLiteral("微信支付");
}

QString payMethodPayType(ScreenSharePurchasePayMethod method)
{
    return method == ScreenSharePurchasePayMethod::alipay ? QStringLiteral("ALIPAY") : QStringLiteral("WECHATPAY");
}

std::optional<ScreenSharePurchasePlan> ScreenSharePurchaseState::currentPurchasePlan() const
{
    for (const ScreenSharePurchasePlan &plan : purchasePlans) {
        if (plan.goodsId == selectedPurchasePlanId) {
            return plan;
        }
    }
    return std::nullopt;
}

QDateTime ScreenSharePurchaseState::screenShareProEndDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(screenShareProEndTime * 1000);
}

QString ScreenSharePurchaseState::screenShareProEndTimeText() const
{
    return QStringLiteral("Pro版有效期：") + screenShareProEndDateTime().toString(QStringLiteral("yyyy-MM-dd"));
}

QString ScreenSharePurchaseState::selectionKey() const
{
    return QString::number(selectedPurchasePlanId) + payMethodPayType(selectedPurchasePayMethod);
}

} // namespace zeph
