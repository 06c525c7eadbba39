#include "ui/pages/area/screen_share/screen_share_purchase_dialog.h"

#include "app_theme/app_colors.h"
#include "app_theme/share_purchase_colors.h"
#include "etc/helpers/throttler.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "logic/bloc/screen_share/screen_share_purchase_bloc.h"
#include "logic/bloc/user/current_user_source.h"
#include "ui/pages/area/screen_share/share_paint.h"
#include "ui/pages/login/login_scope.h"
#include "ui/small_views/qr_code_view.h"
#include "ui/text_and_icons/icon_painter.h"
#include "ui/widgets/user/user_avatar.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <chrono>

namespace zeph {

using app_theme::AppColors;
using Colors = app_theme::SharePurchaseColors;

namespace {

constexpr std::chrono::milliseconds kRefreshThrottle{500};
constexpr int kPadding = 20;
constexpr int kAvatar = 40;
constexpr int kMethodWidth = 193;
constexpr int kMethodHeight = 36;
const QString kAgreementPrefix = QStringLiteral("支付即表明同意");
const QString kAgreementLink = QStringLiteral("《Wendro道具服务协议》");

QColor rgba(QRgb value) { return QColor::fromRgba(value); }

QLinearGradient blueGradient(const QRectF &box)
{
    QLinearGradient gradient(box.topLeft(), box.topRight());
    gradient.setColorAt(0, rgba(AppColors::accent));
    gradient.setColorAt(1, rgba(AppColors::accentLight));
    return gradient;
}

bool isProNow(const ScreenShareBloc *share) { return share != nullptr && share->isPro(); }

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

// ---- user strip

ScreenShareUserVipInfo::ScreenShareUserVipInfo(QPointer<ScreenShareBloc> share, QPointer<CurrentUserSource> user, QWidget *parent)
    : QWidget(parent)
    , m_share(std::move(share))
    , m_user(std::move(user))
{
    setObjectName(QStringLiteral("ScreenShareUserVipInfo"));
    setFixedHeight(kHeight);
    m_pro = isProNow(m_share);
    m_validity = m_share ? m_share->proStateString() : QStringLiteral("有效期:永久");
    if (m_share) {
        connect(m_share, &bloc::BlocBase::stateChanged, this, &ScreenShareUserVipInfo::onShare);
    }
    if (m_user) {
        connect(m_user, &CurrentUserSource::changed, this, &ScreenShareUserVipInfo::onUser);
    }
    onUser();
}

QString ScreenShareUserVipInfo::levelText() const
{
    return QStringLiteral("当前版本：") + (m_pro ? QStringLiteral("PRO版") : QStringLiteral("免费版"));
}

void ScreenShareUserVipInfo::onShare()
{
    const bool pro = isProNow(m_share);
    if (pro == m_pro) {
        return;
    }
    m_pro = pro;
    m_validity = m_share->proStateString();
    placeAvatar();
    update();
}

void ScreenShareUserVipInfo::onUser()
{
    const QString name = m_user ? m_user->name() : QString();
    const QString avatar = m_user ? m_user->avatar() : QString();
    if (m_avatar != nullptr && name == m_name && avatar == m_avatarSource) {
        return;
    }
    m_name = name;
    if (m_avatar == nullptr || avatar != m_avatarSource) {
        m_avatarSource = avatar;
        delete m_avatar;
        UserAvatarProps props;
        props.source = avatar;
        props.size = kAvatar;
        m_avatar = new UserAvatar(props, this);
        m_avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_avatar->show();
    }
    placeAvatar();
    update();
}

void ScreenShareUserVipInfo::placeAvatar()
{
    if (m_avatar == nullptr) {
        return;
    }
    // Pro: 38 across inside a white ring of 1 in the 40 box.
    const int side = m_pro ? kAvatar - 2 : kAvatar;
    const int offset = (kAvatar - side) / 2;
    m_avatar->setGeometry(16 + offset, (kHeight - kAvatar) / 2 + offset, side, side);
}

void ScreenShareUserVipInfo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF box(rect());
    if (m_pro) {
        painter.setBrush(blueGradient(box));
    } else {
        painter.setBrush(rgba(Colors::userStrip));
    }
    painter.drawRoundedRect(box, 10, 10);
    const QRectF avatarBox(16, (kHeight - kAvatar) / 2.0, kAvatar, kAvatar);
    if (m_pro) {
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(avatarBox.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setPen(Qt::NoPen);
    }
    const qreal textLeft = avatarBox.right() + 10;
    const QRgb nameInk = m_pro ? AppColors::shareNearWhite : Colors::nearBlack;
    const QRgb noteInk = m_pro ? AppColors::shareNearWhite : Colors::text40;
    const QRgb levelInk = m_pro ? AppColors::shareNearWhite : AppColors::accent;
    const QString level = levelText();
    const qreal levelWidth = share_paint::textWidth(level, 14);
    const qreal textWidth = std::max<qreal>(0, width() - textLeft - levelWidth - 32);
    share_paint::text(painter, QRectF(textLeft, 10, textWidth, 24), m_name, rgba(nameInk), 18);
    share_paint::text(painter, QRectF(textLeft, 35, textWidth, 14), m_validity, rgba(noteInk), 10);
    share_paint::text(painter, QRectF(width() - 16 - levelWidth, 0, levelWidth, height()), level, rgba(levelInk), 14);
}

// ---- plan card

ScreenSharePurchasePlanCard::ScreenSharePurchasePlanCard(ScreenSharePurchasePlan plan, bool selected, std::function<void()> select,
                                                         QWidget *parent)
    : ui::InteractiveView(parent)
    , m_plan(std::move(plan))
    , m_selected(selected)
    , m_select(std::move(select))
{
    setObjectName(QStringLiteral("ScreenSharePurchasePlanCard"));
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(kWidth, kHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(kWidth, kHeight);
    setAccessibleName(m_plan.name);
}

void ScreenSharePurchasePlanCard::tapped(const QPoint &)
{
    if (const auto select = m_select) {
        select();
    }
}

void ScreenSharePurchasePlanCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF box(rect());
    painter.setBrush(rgba(Colors::card));
    painter.drawRoundedRect(box, 10, 10);

    const qreal w = width();
    share_paint::text(painter, QRectF(8, 18, w - 16, 20), m_plan.name, Qt::black, 14, 500, Qt::AlignCenter);

    // The month average: the amount large, the unit at its foot.
    const QString amount = m_plan.monthAveragePriceAmount();
    const QString unit = m_plan.monthAveragePriceUnit();
    const qreal amountWidth = share_paint::textWidth(amount, 36, 700);
    const qreal unitWidth = share_paint::textWidth(unit, 14);
    const qreal left = (w - amountWidth - unitWidth) / 2;
    const qreal baselineTop = 44;
    share_paint::text(painter, QRectF(left, baselineTop, amountWidth + 1, 46), amount, rgba(AppColors::accent), 36, 700,
                      Qt::AlignLeft | Qt::AlignBottom);
    share_paint::text(painter, QRectF(left + amountWidth, baselineTop, unitWidth + 1, 40), unit, rgba(AppColors::accent), 14, 400,
                      Qt::AlignLeft | Qt::AlignBottom);

    // The price box: the price, then the original price struck through.
    const QRectF priceBox((w - 104) / 2, 104, 104, 30);
    QLinearGradient light(priceBox.topLeft(), priceBox.topRight());
    light.setColorAt(0, rgba(Colors::priceBoxFrom));
    light.setColorAt(1, rgba(Colors::priceBoxTo));
    painter.setBrush(light);
    painter.drawRoundedRect(priceBox, 6, 6);
    const qreal priceWidth = share_paint::textWidth(m_plan.price, 16, 700);
    const qreal originWidth = share_paint::textWidth(m_plan.originPrice, 12);
    const qreal priceLeft = priceBox.left() + std::max<qreal>(4, (priceBox.width() - priceWidth - originWidth) / 2);
    share_paint::text(painter, QRectF(priceLeft, priceBox.top(), priceWidth + 1, priceBox.height()), m_plan.price, rgba(Colors::text87), 16, 700);
    const QRectF originBox(priceLeft + priceWidth, priceBox.top() + 2, std::min(originWidth + 1, priceBox.right() - priceLeft - priceWidth),
                           priceBox.height() - 2);
    share_paint::text(painter, originBox, m_plan.originPrice, rgba(Colors::text40), 12);
    if (!m_plan.originPrice.isEmpty()) {
        painter.setPen(QPen(rgba(Colors::text40), 1));
        const qreal mid = originBox.center().y() + 1;
        painter.drawLine(QPointF(originBox.left(), mid), QPointF(originBox.left() + originWidth, mid));
        painter.setPen(Qt::NoPen);
    }

    if (m_selected) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(rgba(AppColors::accent), 3));
        painter.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 9, 9);
        painter.setPen(Qt::NoPen);
    }

    // The discount badge, always (empty when the service sends no text).
    const QRectF badge(w - 40, 0, 40, 22);
    QPainterPath path;
    path.moveTo(badge.topLeft());
    path.lineTo(badge.right() - 10, badge.top());
    path.quadTo(badge.topRight(), QPointF(badge.right(), badge.top() + 10));
    path.lineTo(badge.bottomRight());
    path.lineTo(badge.left() + 10, badge.bottom());
    path.quadTo(badge.bottomLeft(), QPointF(badge.left(), badge.bottom() - 10));
    path.closeSubpath();
    painter.fillPath(path, blueGradient(badge));
    share_paint::text(painter, badge, m_plan.discount, rgba(Colors::badgeText), 14, 500, Qt::AlignCenter);
}

// ---- pay methods

ScreenSharePurchasePayMethodRadio::ScreenSharePurchasePayMethodRadio(bool selected, std::function<void()> tap, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_selected(selected)
    , m_tap(std::move(tap))
{
    setObjectName(QStringLiteral("ScreenSharePurchasePayMethodRadio"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(16, 16);
}

void ScreenSharePurchasePayMethodRadio::setSelected(bool selected)
{
    if (selected != m_selected) {
        m_selected = selected;
        update();
    }
}

void ScreenSharePurchasePayMethodRadio::tapped(const QPoint &)
{
    if (const auto tap = m_tap) {
        tap();
    }
}

void ScreenSharePurchasePayMethodRadio::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const QRgb ring = isPressed() ? Colors::ringPressed : isHovering() ? Colors::ringHover : Colors::text40;
    painter.setPen(QPen(rgba(ring), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 6.5, 6.5);
    if (m_selected || isHovering() || isPressed()) {
        const QRgb dot = isPressed() ? AppColors::accentPressed : isHovering() ? Colors::dotHover : AppColors::accent;
        painter.setPen(Qt::NoPen);
        painter.setBrush(rgba(dot));
        painter.drawEllipse(centre, 4.57, 4.57);
    }
}

ScreenSharePurchasePayMethodCard::ScreenSharePurchasePayMethodCard(ScreenSharePurchasePayMethod method,
                                                                   std::function<void(ScreenSharePurchasePayMethod)> select, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_method(method)
    , m_select(std::move(select))
    , m_radio(new ScreenSharePurchasePayMethodRadio(false, [this] { tapped({}); }, this))
{
    setObjectName(QStringLiteral("ScreenSharePurchasePayMethodCard"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kMethodWidth, kMethodHeight);
    setAccessibleName(payMethodLabel(method));
}

void ScreenSharePurchasePayMethodCard::setSelected(bool selected)
{
    m_radio->setSelected(selected);
}

void ScreenSharePurchasePayMethodCard::tapped(const QPoint &)
{
    if (const auto select = m_select) {
        select(m_method);
    }
}

void ScreenSharePurchasePayMethodCard::resizeEvent(QResizeEvent *)
{
    m_radio->move(width() - 12 - m_radio->width(), (height() - m_radio->height()) / 2);
}

void ScreenSharePurchasePayMethodCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rgba(Colors::methodBox));
    painter.drawRoundedRect(QRectF(rect()), 6, 6);
    const QString icon = m_method == ScreenSharePurchasePayMethod::alipay ? QStringLiteral("assets/vectors/payment/alipay.svg")
                                                                          : QStringLiteral("assets/vectors/payment/wechat_pay.svg");
    ui::IconPainter::paint(painter, QRectF(12, (height() - 24) / 2.0, 24, 24), icon, ui::BoxFit::contain, std::nullopt);
    share_paint::text(painter, QRectF(44, 0, width() - 80, height()), payMethodLabel(m_method), rgba(Colors::nearBlack), 16);
}

// ---- order card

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
    painter.setBrush(Qt::white);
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
        painter.fillRect(rect(), Qt::white);
        painter.setPen(QPen(Qt::black, 1));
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

// ---- pay card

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
    share_paint::text(painter, QRectF(20, 16, 200, 22), QStringLiteral("选择支付方式"), Qt::black, 16, 500);
}

// ---- dialog

ScreenSharePurchaseDialog::ScreenSharePurchaseDialog(ScreenSharePurchaseHolders holders, Actions actions, QWidget *parent)
    : QWidget(parent)
    , m_holders(holders)
{
    setObjectName(QStringLiteral("ScreenSharePurchaseDialog"));
    setFixedWidth(kWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, 16, kPadding, kPadding);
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
    share_paint::text(painter, QRectF(kPadding, 16, 300, 26), QStringLiteral("购买屏幕共享"), Qt::black, 18, 500);
}

} // namespace zeph
