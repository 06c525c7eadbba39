#pragma once

#include "ui/pages/area/screen_share/screen_share_purchase_holders.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <functional>

namespace zeph {

class ScreenSharePurchaseOrderCard;
class ScreenSharePurchasePayMethodCard;

/// The pay methods at the left, the order card at the right.
class ScreenSharePurchasePayCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 148;

    ScreenSharePurchasePayCard(ScreenSharePurchaseHolders holders, std::function<void(const QUrl &)> openUrl, QWidget *parent = nullptr);
    [[nodiscard]] QList<ScreenSharePurchasePayMethodCard *> methodCards() const { return m_methods; }
    [[nodiscard]] ScreenSharePurchaseOrderCard *orderCard() const { return m_order; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void onState();

    QPointer<ScreenSharePurchaseBloc> m_purchase;
    QList<ScreenSharePurchasePayMethodCard *> m_methods;
    ScreenSharePurchaseOrderCard *m_order;
    ScreenSharePurchasePayMethod m_method = ScreenSharePurchasePayMethod::wechat;
};

} // namespace zeph
