#include "ui/pages/area/screen_share/screen_share_purchase_order_card.h"

#include "ui/pages/area/screen_share/screen_share_purchase_paint.h"
#include "ui/pages/area/screen_share/share_paint.h"
#include "etc/helpers/throttler.h"
#include "ui/pages/login/login_scope.h"
#include "uikit/small_views/qr_code_view.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>

#include <chrono>

namespace zeph {

using app_theme::AppColors;
using Colors = app_theme::SharePurchaseColors;
using purchase_paint::blueGradient;
using purchase_paint::rgba;

namespace {

constexpr std::chrono::milliseconds kRefreshThrottle{500};
const QString kAgreementPrefix = QStringLiteral("支付即表明同意");
const QString kAgreementLink = QStringLiteral("《Wendro道具服务协议》");

} // namespace

ScreenSharePurchaseQrCover::ScreenSharePurchaseQrCover(std::function<void()> refresh, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_refresh(std::move(refresh))
{
    setObjectName(QStringLiteral("ScreenSharePurchaseQrCover"));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("刷新二维码"));
}

void ScreenSharePurchaseQrCover::tapped(const QPoint &)
{
    if (const auto refresh = m_refresh) {
        refresh();
    }
}

void ScreenSharePurchaseQrCover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), rgba(Colors::cover));
    const QPointF centre = QRectF(rect()).center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(rgba(Colors::paper));
    painter.drawEllipse(centre, 12, 12);
    ui::IconPainter::paint(painter, QRectF(centre.x() - 9.25, centre.y() - 9.25, 18.5, 18.5),
                           QStringLiteral("assets/vectors/payment/pay_refresh.svg"), ui::BoxFit::contain, std::nullopt);
}

namespace {

// The white code box with its black frame.
class QrBox final : public QWidget {
public:
    explicit QrBox(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("ScreenSharePurchaseQrBox"));
        setFixedSize(ScreenSharePurchaseOrderCard::kQrBox, ScreenSharePurchaseOrderCard::kQrBox);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), rgba(Colors::paper));
        painter.setPen(QPen(rgba(Colors::ink), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

constexpr int kOrderTextLeft = ScreenSharePurchaseOrderCard::kQrBox + 16;

} // namespace

ScreenSharePurchaseOrderCard::ScreenSharePurchaseOrderCard(ScreenSharePurchaseHolders holders, std::function<void(const QUrl &)> openUrl,
                                                           QWidget *parent)
    : QWidget(parent)
    , m_holders(std::move(holders))
    , m_openUrl(std::move(openUrl))
    , m_throttle(new Throttler(kRefreshThrottle, this))
    , m_box(new QrBox(this))
    , m_qr(new ui::QrCodeView(QString(), m_box))
    , m_cover(new ScreenSharePurchaseQrCover([this] { refresh(); }, m_box))
{
    setObjectName(QStringLiteral("ScreenSharePurchaseOrderCard"));
    setFixedSize(kOrderTextLeft + 180, kQrBox);
    setMouseTracking(true);
    m_box->move(0, 0);
    m_qr->setGeometry(0, 0, kQrBox, kQrBox);
    m_cover->setGeometry(0, 0, kQrBox, kQrBox);
    m_cover->hide();
    if (m_holders.purchase) {
        m_paid = m_holders.purchase->state().purchasePaySuccess;
        connect(m_holders.purchase, &bloc::BlocBase::stateChanged, this, &ScreenSharePurchaseOrderCard::onState);
    }
    render();
}

QUrl ScreenSharePurchaseOrderCard::agreementUrl()
{
    QUrl url(LoginScope::defaultSiteUrl());
    url.setPath(url.path().endsWith(QLatin1Char('/')) ? url.path() + QStringLiteral("agreement/store") : url.path() + QStringLiteral("/agreement/store"));
    return url;
}

QRect ScreenSharePurchaseOrderCard::agreementLinkRect() const
{
    const int prefix = int(share_paint::textWidth(kAgreementPrefix, 10));
    const int link = int(share_paint::textWidth(kAgreementLink, 10));
    return QRect(kOrderTextLeft + prefix, 64, link, 16);
}

void ScreenSharePurchaseOrderCard::refresh()
{
    QPointer<ScreenSharePurchaseBloc> purchase = m_holders.purchase;
    m_throttle->throttle([purchase] {
        if (purchase && !purchase->isClosed()) {
            purchase->add(ScreenSharePurchasePayQrCodeRebuild{});
        }
    });
}

void ScreenSharePurchaseOrderCard::onState()
{
    ScreenSharePurchaseBloc *purchase = m_holders.purchase;
    if (purchase == nullptr) {
        return;
    }
    const ScreenSharePurchaseState &s = purchase->state();
    if (s.purchasePaySuccess != m_paid) {
        m_paid = s.purchasePaySuccess;
        if (m_paid) {
            // The plan's formats and end load again; this dialog gives way to the result.
            if (m_holders.share && !m_holders.share->isClosed()) {
                m_holders.share->add(ScreenShareConfigUpdate{});
            }
            QPointer<ScreenSharePurchaseOrderCard> self(this);
            purchase->add(ScreenSharePurchaseDialogClose{});
            if (!purchase->isClosed()) {
                purchase->add(ScreenSharePurchaseResultDialogOpen{});
            }
            if (!self) {
                return;
            }
        }
    }
    const QString amount = s.currentPurchasePlan() ? s.currentPurchasePlan()->price : QString();
    if (s.currentPurchaseOrder != m_order || s.purchaseQrCodeExpireNotifier != m_expireNotifier || s.purchaseOrderFailed != m_failed
        || amount != m_amount) {
        render();
    }
}

void ScreenSharePurchaseOrderCard::render()
{
    ScreenSharePurchaseBloc *purchase = m_holders.purchase;
    if (purchase == nullptr) {
        return;
    }
    const ScreenSharePurchaseState &s = purchase->state();
    m_order = s.currentPurchaseOrder;
    m_expireNotifier = s.purchaseQrCodeExpireNotifier;
    m_failed = s.purchaseOrderFailed;
    m_amount = s.currentPurchasePlan() ? s.currentPurchasePlan()->price : QString();
    m_qr->setContent(m_order.qrCodeContent);
    // An expired code, or none where one was asked for and refused: a tap asks again.
    const bool coverShown = m_order.qrCodeContent.isEmpty() ? m_failed : purchase->currentOrderExpired();
    m_cover->setVisible(coverShown);
    update();
}

void ScreenSharePurchaseOrderCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width() - kOrderTextLeft;
    share_paint::text(painter, QRectF(kOrderTextLeft, 0, w, 20), QStringLiteral("支付金额"), rgba(Colors::text52), 14);
    share_paint::text(painter, QRectF(kOrderTextLeft, 22, w, 34), m_amount, rgba(Colors::nearBlack), 24, 700);
    const qreal prefix = share_paint::textWidth(kAgreementPrefix, 10);
    share_paint::text(painter, QRectF(kOrderTextLeft, 64, prefix + 1, 16), kAgreementPrefix, rgba(Colors::text40), 10);
    share_paint::text(painter, QRectF(agreementLinkRect()).adjusted(0, 0, 2, 0), kAgreementLink, rgba(Colors::text40), 10);
}

void ScreenSharePurchaseOrderCard::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(agreementLinkRect().contains(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void ScreenSharePurchaseOrderCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && agreementLinkRect().contains(event->position().toPoint())) {
        const QUrl url = agreementUrl();
        if (m_openUrl) {
            m_openUrl(url);
        } else {
            QDesktopServices::openUrl(url);
        }
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace zeph
