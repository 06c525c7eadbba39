#include "logic/bloc/vip/vip_state.h"

#include <QDateTime>

namespace zeph {

QString vipStatusText(qint64 endTimeMs, qint64 nowMs)
{
    if (endTimeMs == 0) {
        return QStringLiteral("尚未认证公民");
    }
    if (endTimeMs < nowMs) {
        return QStringLiteral("会员已过期");
    }
    return QStringLiteral("会员有效期至：") + QDateTime::fromMSecsSinceEpoch(endTimeMs).toString(QStringLiteral("yyyy 年 MM 月 dd 日"));
}

QString vipStatusText(qint64 endTimeMs)
{
    return vipStatusText(endTimeMs, QDateTime::currentMSecsSinceEpoch());
}

QString payChannelWireText(PayChannel channel)
{
    return channel == PayChannel::aliPay ? QStringLiteral("ALIPAY") : QStringLiteral("WECHAT");
}

int VipState::step() const
{
    if (!selectedIndex) {
        return 0;
    }
    if (!payType) {
        return 1;
    }
    return paySuccess ? 0 : 2;
}

std::optional<VipRole> VipState::itemSelecting() const
{
    if (!selectedIndex || *selectedIndex < 0 || *selectedIndex >= vipRoles.size()) {
        return std::nullopt;
    }
    return vipRoles.at(*selectedIndex);
}

VipState VipState::copyWithPayTypeToNull() const
{
    VipState next = *this;
    next.payType.reset();
    return next;
}

VipState VipState::copyWithVipSelectToNull() const
{
    VipState next = *this;
    next.selectedIndex.reset();
    return next;
}

VipState VipState::overwriteSelected(int index) const
{
    VipState next = *this;
    next.selectedIndex = index;
    next.outdated = false;
    next.qrCodeEndTime = 0;
    next.queryEndTime = 0;
    return next;
}

bool operator==(const VipState &a, const VipState &b)
{
    return a.vipRoles == b.vipRoles && a.outdated == b.outdated && a.selectedIndex == b.selectedIndex && a.payType == b.payType
        && a.qrContent == b.qrContent && a.paySuccess == b.paySuccess && a.socketLost == b.socketLost && a.step() == b.step();
}

} // namespace zeph
