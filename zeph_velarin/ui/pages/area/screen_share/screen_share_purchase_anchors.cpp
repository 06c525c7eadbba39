#include "ui/pages/area/screen_share/screen_share_purchase_anchors.h"

#include "app_theme/app_colors.h"
#include "app_theme/share_purchase_colors.h"
#include "logic/bloc/screen_share/screen_share_purchase_bloc.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/screen_share/screen_share_purchase_result_dialog.h"

#include <QHBoxLayout>

namespace zeph {

namespace {

// Set on the holder while one of its anchors shows that dialog, so that a second anchor opens
// no second dialog.
const char *const kPurchaseShown = "screenSharePurchaseDialogShown";
const char *const kResultShown = "screenSharePurchaseResultDialogShown";

void wrap(QWidget *anchor, QWidget *child)
{
    auto *row = new QHBoxLayout(anchor);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (child != nullptr) {
        row->addWidget(child);
    }
}

// Pops `route` at each flip of the notifier `read` gives.
void closeOnFlip(ui::DialogRoute *route, ScreenSharePurchaseBloc &purchase, bool (*read)(const ScreenSharePurchaseState &))
{
    const bool initial = read(purchase.state());
    QObject::connect(&purchase, &bloc::BlocBase::stateChanged, route,
                     [route, purchase = QPointer<ScreenSharePurchaseBloc>(&purchase), read, last = initial]() mutable {
                         if (!purchase) {
                             return;
                         }
                         const bool now = read(purchase->state());
                         if (now != last) {
                             last = now;
                             if (route->isOpen()) {
                                 route->pop();
                             }
                         }
                     });
}

} // namespace

ScreenSharePurchaseDialogAnchor::ScreenSharePurchaseDialogAnchor(ScreenSharePurchaseHolders holders, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_holders(std::move(holders))
{
    setObjectName(QStringLiteral("ScreenSharePurchaseDialogAnchor"));
    wrap(this, child);
    if (m_holders.purchase) {
        m_notifier = m_holders.purchase->state().openPurchaseDialogNotifier;
        connect(m_holders.purchase, &bloc::BlocBase::stateChanged, this, &ScreenSharePurchaseDialogAnchor::onState);
    }
}

ScreenSharePurchaseDialogAnchor *ScreenSharePurchaseDialogAnchor::around(ScreenSharePurchaseHolders holders, QWidget *child, QWidget *parent)
{
    auto *result = new ScreenSharePurchaseResultDialogAnchor(holders, child);
    return new ScreenSharePurchaseDialogAnchor(std::move(holders), result, parent);
}

void ScreenSharePurchaseDialogAnchor::onState()
{
    ScreenSharePurchaseBloc *purchase = m_holders.purchase;
    const bool notifier = purchase->state().openPurchaseDialogNotifier;
    if (notifier == m_notifier) {
        return;
    }
    m_notifier = notifier;
    if (!isVisible() || purchase->property(kPurchaseShown).toBool()) {
        return;
    }
    open();
}

void ScreenSharePurchaseDialogAnchor::open()
{
    QPointer<ScreenSharePurchaseBloc> purchase = m_holders.purchase;
    ui::BasicDialogOptions options;
    options.backgroundColor = QColor::fromRgba(app_theme::AppColors::transparent);
    options.width = ScreenSharePurchaseDialog::kWidth;
    const ScreenSharePurchaseHolders holders = m_holders;
    ui::DialogRoute *route = ui::openBasicDialog(
        this,
        [holders](ui::DialogRoute &opened) -> QWidget * {
            QPointer<ui::DialogRoute> route(&opened);
            ScreenSharePurchaseDialog::Actions actions;
            actions.close = [route] {
                if (route && route->isOpen()) {
                    route->pop();
                }
            };
            return new ScreenSharePurchaseDialog(holders, std::move(actions));
        },
        options);
    if (route == nullptr) {
        // Nothing shown (the floating voice window): the closing follows at once.
        if (purchase && !purchase->isClosed()) {
            purchase->add(ScreenShareClearStateWhenPurchaseDialogClose{});
        }
        return;
    }
    m_route = route;
    purchase->setProperty(kPurchaseShown, true);
    closeOnFlip(route, *purchase, [](const ScreenSharePurchaseState &s) { return s.closePurchaseDialogNotifier; });
    // Told on the holder, so that the clear is sent even when this anchor has gone first.
    connect(route, &ui::DialogRoute::closed, purchase, [purchase] {
        if (!purchase) {
            return;
        }
        purchase->setProperty(kPurchaseShown, false);
        if (!purchase->isClosed()) {
            purchase->add(ScreenShareClearStateWhenPurchaseDialogClose{});
        }
    });
}

ScreenSharePurchaseResultDialogAnchor::ScreenSharePurchaseResultDialogAnchor(ScreenSharePurchaseHolders holders, QWidget *child,
                                                                             QWidget *parent)
    : QWidget(parent)
    , m_holders(std::move(holders))
{
    setObjectName(QStringLiteral("ScreenSharePurchaseResultDialogAnchor"));
    wrap(this, child);
    if (m_holders.purchase) {
        m_notifier = m_holders.purchase->state().openPurchaseResultDialogNotifier;
        connect(m_holders.purchase, &bloc::BlocBase::stateChanged, this, &ScreenSharePurchaseResultDialogAnchor::onState);
    }
}

void ScreenSharePurchaseResultDialogAnchor::onState()
{
    ScreenSharePurchaseBloc *purchase = m_holders.purchase;
    const bool notifier = purchase->state().openPurchaseResultDialogNotifier;
    if (notifier == m_notifier) {
        return;
    }
    m_notifier = notifier;
    if (!isVisible() || purchase->property(kResultShown).toBool()) {
        return;
    }
    open();
}

void ScreenSharePurchaseResultDialogAnchor::open()
{
    QPointer<ScreenSharePurchaseBloc> purchase = m_holders.purchase;
    // The texts of the payment that opens it, fixed for as long as it shows.
    const QString endTime = purchase->state().screenShareProEndTimeText();
    const QString goodsName = purchase->state().purchasePlanPayName;
    ui::BasicDialogOptions options;
    options.backgroundColor = QColor::fromRgba(app_theme::SharePurchaseColors::dialog);
    options.width = ScreenSharePurchaseResultDialog::kWidth;
    ui::DialogRoute *route = ui::openBasicDialog(
        this,
        [endTime, goodsName](ui::DialogRoute &opened) -> QWidget * {
            QPointer<ui::DialogRoute> route(&opened);
            return new ScreenSharePurchaseResultDialog(endTime, goodsName, [route] {
                if (route && route->isOpen()) {
                    route->pop();
                }
            });
        },
        options);
    if (route == nullptr) {
        if (purchase && !purchase->isClosed()) {
            purchase->add(ScreenShareClearStateWhenPurchaseResultDialogClose{});
        }
        return;
    }
    m_route = route;
    purchase->setProperty(kResultShown, true);
    closeOnFlip(route, *purchase, [](const ScreenSharePurchaseState &s) { return s.closePurchaseResultDialogNotifier; });
    connect(route, &ui::DialogRoute::closed, purchase, [purchase] {
        if (!purchase) {
            return;
        }
        purchase->setProperty(kResultShown, false);
        if (!purchase->isClosed()) {
            purchase->add(ScreenShareClearStateWhenPurchaseResultDialogClose{});
        }
    });
}

} // namespace zeph
