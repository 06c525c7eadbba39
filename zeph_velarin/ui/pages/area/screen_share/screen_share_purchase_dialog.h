#pragma once

#include "ui/pages/area/screen_share/screen_share_purchase_holders.h"
#include "ui/pages/area/screen_share/screen_share_purchase_order_card.h"
#include "ui/pages/area/screen_share/screen_share_purchase_pay_card.h"
#include "ui/pages/area/screen_share/screen_share_purchase_pay_method_card.h"
#include "ui/pages/area/screen_share/screen_share_purchase_plan_card.h"
#include "ui/pages/area/screen_share/screen_share_user_vip_info.h"

#include <QUrl>
#include <QWidget>

#include <functional>

namespace zeph {

/// "购买屏幕共享": the header with its close mark, the user strip, the plan cards and the pay
/// card, on a light grey panel. Everything shown comes from the holders; every control sends an
/// event.
class ScreenSharePurchaseDialog final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 612;

    struct Actions {
        std::function<void()> close;
        /// Opens a page in the default browser; the desktop's when empty.
        std::function<void(const QUrl &)> openUrl;
    };

    ScreenSharePurchaseDialog(ScreenSharePurchaseHolders holders, Actions actions, QWidget *parent = nullptr);

    [[nodiscard]] ScreenShareUserVipInfo *userInfo() const { return m_user; }
    [[nodiscard]] QList<ScreenSharePurchasePlanCard *> planCards() const;
    [[nodiscard]] ScreenSharePurchasePayCard *payCard() const { return m_pay; }
    [[nodiscard]] QWidget *closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void renderPlans();

    ScreenSharePurchaseHolders m_holders;
    ScreenShareUserVipInfo *m_user;
    QWidget *m_plans;
    ScreenSharePurchasePayCard *m_pay;
    QWidget *m_close;
    QList<ScreenSharePurchasePlan> m_shownPlans;
    qint64 m_shownSelection = -2;
};

} // namespace zeph
