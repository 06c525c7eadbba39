#include "ui/pages/area/screen_share/screen_share_purchase_pay_card.h"

#include "ui/pages/area/screen_share/screen_share_purchase_paint.h"
#include "ui/pages/area/screen_share/share_paint.h"
#include "ui/pages/area/screen_share/screen_share_purchase_order_card.h"
#include "ui/pages/area/screen_share/screen_share_purchase_pay_method_card.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

using app_theme::AppColors;
using Colors = app_theme::SharePurchaseColors;
using purchase_paint::blueGradient;
using purchase_paint::rgba;

ScreenSharePurchasePayCard::ScreenSharePurchasePayCard(ScreenSharePurchaseHolders holders, std::function<void(const QUrl &)> openUrl,
                                                       QWidget *parent)
    : QWidget(parent)
    , m_purchase(holders.purchase)
{
    setObjectName(QStringLiteral("ScreenSharePurchasePayCard"));
    setFixedHeight(kHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 16, 20, 20);
    row->setSpacing(0);
    auto *left = new QVBoxLayout();
    left->setSpacing(0);
    left->setContentsMargins(0, 0, 0, 0);
    auto *heading = new QWidget(this);
    heading->setFixedHeight(22);
    heading->setObjectName(QStringLiteral("ScreenSharePurchasePayHeading"));
    left->addWidget(heading);
    QPointer<ScreenSharePurchaseBloc> purchase = m_purchase;
    for (const ScreenSharePurchasePayMethod method : kScreenSharePurchasePayMethods) {
        auto *card = new ScreenSharePurchasePayMethodCard(method, [purchase](ScreenSharePurchasePayMethod chosen) {
            if (purchase && !purchase->isClosed()) {
                purchase->add(ScreenSharePurchasePayMethodSelect{chosen});
            }
        }, this);
        left->addSpacing(12);
        left->addWidget(card);
        m_methods << card;
    }
    row->addLayout(left);
    row->addStretch(1);
    m_order = new ScreenSharePurchaseOrderCard(std::move(holders), std::move(openUrl), this);
    row->addWidget(m_order, 0, Qt::AlignBottom);
    if (m_purchase) {
        m_method = m_purchase->state().selectedPurchasePayMethod;
        connect(m_purchase, &bloc::BlocBase::stateChanged, this, &ScreenSharePurchasePayCard::onState);
    }
    for (auto *card : m_methods) {
        card->setSelected(card->method() == m_method);
    }
}

void ScreenSharePurchasePayCard::onState()
{
    if (!m_purchase || m_purchase->state().selectedPurchasePayMethod == m_method) {
        return;
    }
    m_method = m_purchase->state().selectedPurchasePayMethod;
    for (auto *card : m_methods) {
        card->setSelected(card->method() == m_method);
    }
}

void ScreenSharePurchasePayCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rgba(Colors::card));
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
    share_paint::text(painter, QRectF(20, 16, 200, 22), QStringLiteral("选择支付方式"), rgba(Colors::ink), 16, 500);
}

} // namespace zeph
