#pragma once

#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/screen_share/screen_share_purchase_dialog.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

/// Wraps a view and opens the purchase dialog whenever the purchase holder flips its open
/// notifier; the open dialog closes itself at each flip of the close notifier. After every
/// closing (its close mark, a click outside, a payment, leaving the voice channel) the holder
/// hears `ScreenShareClearStateWhenPurchaseDialogClose`. Several anchors may watch one holder
/// (the voice card's share button, the share viewer's settings icon): the first shown one opens
/// the dialog, the others leave it.
class ScreenSharePurchaseDialogAnchor final : public QWidget {
    Q_OBJECT
public:
    ScreenSharePurchaseDialogAnchor(ScreenSharePurchaseHolders holders, QWidget *child, QWidget *parent = nullptr);

    /// `child` inside a result-dialog anchor inside a purchase-dialog anchor: the nesting every
    /// place that offers the purchase uses.
    [[nodiscard]] static ScreenSharePurchaseDialogAnchor *around(ScreenSharePurchaseHolders holders, QWidget *child, QWidget *parent = nullptr);

    /// The open dialog's route, if this anchor opened one that is still open.
    [[nodiscard]] ui::DialogRoute *route() const { return m_route; }

private:
    void onState();
    void open();

    ScreenSharePurchaseHolders m_holders;
    QPointer<ui::DialogRoute> m_route;
    bool m_notifier = false;
};

/// Wraps a view and opens the result dialog whenever the purchase holder flips its result
/// notifier, with the end date and goods name of that moment; the open dialog closes itself at
/// each flip of the result close notifier, and every closing clears the payment fields.
class ScreenSharePurchaseResultDialogAnchor final : public QWidget {
    Q_OBJECT
public:
    ScreenSharePurchaseResultDialogAnchor(ScreenSharePurchaseHolders holders, QWidget *child, QWidget *parent = nullptr);

    [[nodiscard]] ui::DialogRoute *route() const { return m_route; }

private:
    void onState();
    void open();

    ScreenSharePurchaseHolders m_holders;
    QPointer<ui::DialogRoute> m_route;
    bool m_notifier = false;
};

} // namespace zeph
