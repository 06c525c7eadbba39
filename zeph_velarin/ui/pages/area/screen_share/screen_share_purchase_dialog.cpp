#include "ui/pages/area/screen_share/screen_share_purchase_dialog.h"

#include "ui/pages/area/screen_share/screen_share_purchase_paint.h"
#include "ui/pages/area/screen_share/share_paint.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

using app_theme::AppColors;
using Colors = app_theme::SharePurchaseColors;
using purchase_paint::blueGradient;
using purchase_paint::rgba;

namespace {

constexpr int kPurchasePadding = 20;

// The header's close mark: the grey cross, darker under the pointer.
class PurchaseCloseMark final : public ui::InteractiveView {
public:
    PurchaseCloseMark(std::function<void()> close, QWidget *parent)
        : ui::InteractiveView(parent)
        , m_close(std::move(close))
    {
        setObjectName(QStringLiteral("ScreenSharePurchaseClose"));
        setFixedSize(20, 20);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QStringLiteral("关闭"));
    }

protected:
    void tapped(const QPoint &) override
    {
        if (const auto close = m_close) {
            close();
        }
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor tint = isPressed() ? rgba(Colors::ringPressed) : isHovering() ? rgba(Colors::text60) : rgba(Colors::closeMark);
        ui::IconPainter::paint(painter, QRectF(rect()), QStringLiteral("assets/vectors/invite_close.svg"), ui::BoxFit::contain, tint);
    }

private:
    std::function<void()> m_close;
};


} // namespace

ScreenSharePurchaseDialog::ScreenSharePurchaseDialog(ScreenSharePurchaseHolders holders, Actions actions, QWidget *parent)
    : QWidget(parent)
    , m_holders(holders)
{
    setObjectName(QStringLiteral("ScreenSharePurchaseDialog"));
    setFixedWidth(kWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPurchasePadding, 16, kPurchasePadding, kPurchasePadding);
    column->setSpacing(0);

    auto *header = new QHBoxLayout();
    header->setContentsMargins(0, 0, 0, 0);
    auto *title = new QWidget(this);
    title->setObjectName(QStringLiteral("ScreenSharePurchaseTitle"));
    title->setFixedHeight(26);
    header->addWidget(title, 1);
    m_close = new PurchaseCloseMark(actions.close, this);
    header->addWidget(m_close, 0, Qt::AlignVCenter);
    column->addLayout(header);
    column->addSpacing(14);

    m_user = new ScreenShareUserVipInfo(holders.share, holders.user, this);
    column->addWidget(m_user);
    column->addSpacing(12);

    m_plans = new QWidget(this);
    m_plans->setObjectName(QStringLiteral("ScreenSharePurchasePlanCards"));
    m_plans->setFixedHeight(ScreenSharePurchasePlanCard::kHeight);
    auto *plansRow = new QHBoxLayout(m_plans);
    plansRow->setContentsMargins(0, 0, 0, 0);
    plansRow->setSpacing(0);
    column->addWidget(m_plans);
    column->addSpacing(12);

    m_pay = new ScreenSharePurchasePayCard(holders, std::move(actions.openUrl), this);
    column->addWidget(m_pay);

    if (m_holders.purchase) {
        connect(m_holders.purchase, &bloc::BlocBase::stateChanged, this, &ScreenSharePurchaseDialog::renderPlans);
    }
    renderPlans();
}

QList<ScreenSharePurchasePlanCard *> ScreenSharePurchaseDialog::planCards() const
{
    QList<ScreenSharePurchasePlanCard *> cards;
    auto *row = static_cast<QHBoxLayout *>(m_plans->layout());
    for (int i = 0; i < row->count(); ++i) {
        if (auto *card = qobject_cast<ScreenSharePurchasePlanCard *>(row->itemAt(i)->widget())) {
            cards << card;
        }
    }
    return cards;
}

void ScreenSharePurchaseDialog::renderPlans()
{
    if (!m_holders.purchase) {
        return;
    }
    const ScreenSharePurchaseState &s = m_holders.purchase->state();
    if (s.purchasePlans == m_shownPlans && s.selectedPurchasePlanId == m_shownSelection) {
        return;
    }
    m_shownPlans = s.purchasePlans;
    m_shownSelection = s.selectedPurchasePlanId;
    auto *row = static_cast<QHBoxLayout *>(m_plans->layout());
    while (QLayoutItem *item = row->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    QPointer<ScreenSharePurchaseBloc> purchase = m_holders.purchase;
    // Equal room around and between the cards.
    row->addStretch(1);
    for (const ScreenSharePurchasePlan &plan : m_shownPlans) {
        const qint64 goodsId = plan.goodsId;
        auto *card = new ScreenSharePurchasePlanCard(plan, goodsId == m_shownSelection, [purchase, goodsId] {
            if (purchase && !purchase->isClosed()) {
                purchase->add(ScreenSharePurchasePlanSelect{goodsId});
            }
        }, m_plans);
        row->addWidget(card);
        row->addStretch(1);
    }
}

void ScreenSharePurchaseDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rgba(Colors::dialog));
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
    share_paint::text(painter, QRectF(kPurchasePadding, 16, 300, 26), QStringLiteral("购买屏幕共享"), rgba(Colors::ink), 18, 500);
}

} // namespace zeph
