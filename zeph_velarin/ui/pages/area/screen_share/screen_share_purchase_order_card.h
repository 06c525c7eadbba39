#pragma once

#include "uikit/interaction/interactive_view.h"
#include "ui/pages/area/screen_share/screen_share_purchase_holders.h"

#include <QUrl>
#include <QWidget>

#include <functional>

namespace ui {
class QrCodeView;
}

namespace zeph {

class Throttler;

/// Covers a code that cannot be paid (expired, or none came): a tap asks for a new one.
class ScreenSharePurchaseQrCover final : public ui::InteractiveView {
    Q_OBJECT
public:
    explicit ScreenSharePurchaseQrCover(std::function<void()> refresh, QWidget *parent = nullptr);

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> m_refresh;
};

/// The code box (100 by 100, white, black frame) with the order's QR code and, when it cannot be
/// paid, the refresh cover; beside it the amount and the agreement link. Refreshes go through a
/// 500 ms throttle. Follows the order shown and the expiry counter; on a successful payment it
/// reloads the share plan, closes the purchase dialog and opens the result dialog.
class ScreenSharePurchaseOrderCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kQrBox = 100;

    ScreenSharePurchaseOrderCard(ScreenSharePurchaseHolders holders, std::function<void(const QUrl &)> openUrl, QWidget *parent = nullptr);

    [[nodiscard]] ui::QrCodeView *qrCode() const { return m_qr; }
    [[nodiscard]] ScreenSharePurchaseQrCover *cover() const { return m_cover; }
    [[nodiscard]] QString amountText() const { return m_amount; }
    /// The store agreement page on the service's site.
    [[nodiscard]] static QUrl agreementUrl();
    /// Where the agreement link sits, in this card.
    [[nodiscard]] QRect agreementLinkRect() const;
    /// Asks for a new code through the throttle, as a tap on the cover does.
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void onState();
    void render();

    ScreenSharePurchaseHolders m_holders;
    std::function<void(const QUrl &)> m_openUrl;
    Throttler *m_throttle;
    QWidget *m_box;
    ui::QrCodeView *m_qr;
    ScreenSharePurchaseQrCover *m_cover;
    ScreenSharePurchaseOrder m_order;
    int m_expireNotifier = 0;
    bool m_failed = false;
    bool m_paid = false;
    QString m_amount;
};

} // namespace zeph
