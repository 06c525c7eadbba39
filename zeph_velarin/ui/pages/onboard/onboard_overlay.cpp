#include "ui/pages/onboard/onboard_overlay.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "bloc/observe.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/cubit/onboard/onboard_cubit.h"
#include "timing/durations.h"
#include "uikit/buttons/button.h"
#include "uikit/dialogs/dialog_route.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace zeph {

using app_theme::AppColors;
using app_theme::AppTextStyle;
using namespace std::chrono_literals;

namespace {

const QString kNext = QStringLiteral("下一步");
const QString kGotIt = QStringLiteral("我知道了");
constexpr int kCardWidth = 300;
constexpr int kOnboardPadding = 16;
constexpr int kButtonInset = 14;
constexpr int kButtonHeight = 32;
constexpr int kOnboardRadius = 10;
constexpr int kSpotlight = 4;
// The window stays dimmed but free while the steps' controls are missing; then the guide waits
// for another visit.
constexpr auto kFollowEvery = 100ms;
constexpr auto kGiveUpAfter = 2s;

AppTextStyle titleStyle()
{
    return AppTextStyle::of(16, 500, AppColors::textHighlight);
}

AppTextStyle textStyle()
{
    return AppTextStyle::of(14, 400, AppColors::textStandard);
}

// A guide card: a rounded box with a title, a line or two of text and the round button in its
// lower right, and an arrow on one side pointing at the control it explains. The widget's box
// holds the card and its arrow.
class GuideCard final : public QWidget {
public:
    GuideCard(const OnboardStep &step, std::function<void()> press, QWidget *parent)
        : QWidget(parent)
        , m_title(step.title)
        , m_text(step.text)
    {
        setObjectName(QStringLiteral("onboardStep"));
        const int inner = kCardWidth - 2 * kOnboardPadding;
        m_titleHeight = QFontMetrics(titleStyle().font()).height();
        m_textHeight = QFontMetrics(textStyle().font())
                           .boundingRect(QRect(0, 0, inner, 10000), Qt::TextWordWrap, m_text)
                           .height();
        const int buttonTop = kOnboardPadding + m_titleHeight + 6 + m_textHeight + 14;
        m_cardSize = QSize(kCardWidth, buttonTop + kButtonHeight + kButtonInset);
        m_button = new ui::Button(ui::ButtonProps{.text = step.buttonText,
                                                  .height = kButtonHeight,
                                                  .width = qreal(step.buttonWidth),
                                                  .padding = {},
                                                  .action = std::move(press),
                                                  .selected = false,
                                                  .type = ui::ButtonType::colorPrimaryCircleButton,
                                                  .icon = {},
                                                  .iconSize = {}},
                                  this);
        m_buttonAt = QPoint(kCardWidth - kButtonInset - step.buttonWidth, buttonTop);
        m_button->resize(step.buttonWidth, kButtonHeight);
    }

    [[nodiscard]] QSize cardSize() const { return m_cardSize; }
    [[nodiscard]] ui::Button *button() const { return m_button; }

    /// Places the card at `placement` (overlay coordinates) with its arrow on `side`.
    void place(const OnboardCardPlacement &placement, OnboardCardSide side)
    {
        m_side = side;
        QMargins arrow;
        switch (side) {
        case OnboardCardSide::below: arrow.setTop(OnboardCardPlacement::kArrow); break;
        case OnboardCardSide::above: arrow.setBottom(OnboardCardPlacement::kArrow); break;
        case OnboardCardSide::right: arrow.setLeft(OnboardCardPlacement::kArrow); break;
        }
        const QRect box = placement.card.marginsAdded(arrow);
        m_card = QRect(QPoint(arrow.left(), arrow.top()), m_cardSize);
        m_tip = placement.tip - box.topLeft();
        setGeometry(box);
        m_button->move(m_card.topLeft() + m_buttonAt);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF card = QRectF(m_card).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(card, kOnboardRadius, kOnboardRadius);
        shape = shape.united(arrowPath(card));
        painter.setPen(QPen(QColor::fromRgba(AppColors::accent), 1));
        painter.setBrush(QColor::fromRgba(AppColors::panel));
        painter.drawPath(shape);

        const QRect inner = m_card.adjusted(kOnboardPadding, kOnboardPadding, -kOnboardPadding, 0);
        painter.setFont(titleStyle().font());
        painter.setPen(titleStyle().color);
        painter.drawText(QRect(inner.topLeft(), QSize(inner.width(), m_titleHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                         m_title);
        painter.setFont(textStyle().font());
        painter.setPen(textStyle().color);
        painter.drawText(QRect(inner.left(), inner.top() + m_titleHeight + 6, inner.width(), m_textHeight),
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m_text);
    }

private:
    // The arrow's base on the card's edge, kept clear of the corners; its tip on the control.
    [[nodiscard]] QPainterPath arrowPath(const QRectF &card) const
    {
        constexpr qreal half = OnboardCardPlacement::kArrow;
        const qreal reach = kOnboardRadius + half;
        QPainterPath arrow;
        if (m_side == OnboardCardSide::right) {
            const qreal y = std::clamp<qreal>(m_tip.y(), card.top() + reach, card.bottom() - reach);
            arrow.moveTo(card.left() + 1, y - half);
            arrow.lineTo(QPointF(m_tip) + QPointF(0.5, 0.5));
            arrow.lineTo(card.left() + 1, y + half);
        } else {
            const qreal x = std::clamp<qreal>(m_tip.x(), card.left() + reach, card.right() - reach);
            const qreal edge = m_side == OnboardCardSide::below ? card.top() + 1 : card.bottom() - 1;
            arrow.moveTo(x - half, edge);
            arrow.lineTo(QPointF(m_tip) + QPointF(0.5, 0.5));
            arrow.lineTo(x + half, edge);
        }
        arrow.closeSubpath();
        return arrow;
    }

    QString m_title;
    QString m_text;
    int m_titleHeight = 0;
    int m_textHeight = 0;
    QSize m_cardSize;
    QRect m_card;
    QPoint m_tip;
    QPoint m_buttonAt;
    OnboardCardSide m_side = OnboardCardSide::below;
    ui::Button *m_button = nullptr;
};

} // namespace

int onboardLastStep(OnboardGuide guide)
{
    return guide == OnboardGuide::discover ? 3 : 2;
}

std::optional<OnboardStep> onboardStep(OnboardGuide guide, int step)
{
    // Controls not built yet carry the names their views are to take.
    switch (guide) {
    case OnboardGuide::discover:
        switch (step) {
        case 1:
            return OnboardStep{{QStringLiteral("DiscoverAreaSearchBar")}, OnboardCardSide::below, QStringLiteral("发现域"),
                               QStringLiteral("在这里搜索并发现感兴趣的域。"), kNext, 74};
        case 2:
            return OnboardStep{{QStringLiteral("mineAvatar")}, OnboardCardSide::below, QStringLiteral("个人资料与设置"),
                               QStringLiteral("点击头像，修改你的资料或进行设置。"), kNext, 74};
        case 3:
            return OnboardStep{{QStringLiteral("navIcon-创建/加入域")}, OnboardCardSide::right,
                               QStringLiteral("创建或加入一个域"),
                               QStringLiteral("点击＋创建自己的域，或加入朋友的域。"), kGotIt, 88};
        default: return std::nullopt;
        }
    case OnboardGuide::areaDetail:
        switch (step) {
        case 1:
            return OnboardStep{{QStringLiteral("areaMoreIcon")}, OnboardCardSide::below, QStringLiteral("域的更多设置"),
                               QStringLiteral("点击「…」邀请其他人、开关免打扰，或进入域设置。"), kNext, 74};
        case 2:
            return OnboardStep{{QStringLiteral("SendBarRobotButton"), QStringLiteral("SendBarButton_Music Bot")},
                               OnboardCardSide::above, QStringLiteral("机器人"),
                               QStringLiteral("点这里召唤机器人：和 Chat Bot 聊天，或请音乐机器人点歌。"), kGotIt, 88};
        default: return std::nullopt;
        }
    case OnboardGuide::voiceChannel:
        switch (step) {
        case 1:
            return OnboardStep{{QStringLiteral("mixerPanel")}, OnboardCardSide::below, QStringLiteral("语音频道"),
                               QStringLiteral("你所在的语音频道显示在这里，可以开关麦克风和耳机。"), kNext, 74};
        case 2:
            return OnboardStep{{QStringLiteral("mixerSettings"), QStringLiteral("mixerPanel")}, OnboardCardSide::below,
                               QStringLiteral("语音设置"), QStringLiteral("在这里调节音量，选择麦克风和扬声器。"), kGotIt, 88};
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

OnboardCardPlacement placeOnboardCard(const QRect &target, QSize card, OnboardCardSide side, QSize overlay)
{
    constexpr int m = OnboardCardPlacement::kMargin;
    // Kept inside the overlay where it fits; a card larger than the room keeps its near edge.
    const auto fit = [](int wanted, int low, int high) { return high < low ? low : std::clamp(wanted, low, high); };
    OnboardCardPlacement placed;
    switch (side) {
    case OnboardCardSide::below:
        placed.tip = QPoint(target.center().x(), target.bottom() + 1 + OnboardCardPlacement::kGap);
        placed.card = QRect(QPoint(fit(placed.tip.x() - card.width() / 2, m, overlay.width() - m - card.width()),
                                   placed.tip.y() + OnboardCardPlacement::kArrow),
                            card);
        break;
    case OnboardCardSide::above:
        placed.tip = QPoint(target.center().x(), target.top() - OnboardCardPlacement::kGap);
        placed.card = QRect(QPoint(fit(placed.tip.x() - card.width() / 2, m, overlay.width() - m - card.width()),
                                   placed.tip.y() - OnboardCardPlacement::kArrow - card.height()),
                            card);
        break;
    case OnboardCardSide::right:
        placed.tip = QPoint(target.right() + 1 + OnboardCardPlacement::kGap, target.center().y());
        placed.card = QRect(QPoint(placed.tip.x() + OnboardCardPlacement::kArrow,
                                   fit(placed.tip.y() - card.height() / 2, m, overlay.height() - m - card.height())),
                            card);
        break;
    }
    return placed;
}

OnboardOverlay::OnboardOverlay(OnboardGuide guide, OnBoardCubit &cubit, NavBloc *nav, QWidget *parent)
    : QWidget(parent)
    , m_guide(guide)
    , m_cubit(&cubit)
    , m_nav(nav)
{
    setObjectName(QStringLiteral("onboardOverlay"));
    m_follow.setInterval(timing::scaled(kFollowEvery));
    connect(&m_follow, &QTimer::timeout, this, &OnboardOverlay::follow);
    m_follow.start();
    m_giveUp.setSingleShot(true);
    m_giveUp.setInterval(timing::scaled(kGiveUpAfter));
    connect(&m_giveUp, &QTimer::timeout, this, [this] {
        if (m_shownStep != 0) {
            return;
        }
        if (ui::DialogRoute *route = ui::DialogRoute::of(this)) {
            route->pop();
        }
    });
    bloc::observe(cubit, this, [this](const OnBoardState &) { follow(); });
}

int OnboardOverlay::currentStep() const
{
    if (!m_cubit) {
        return 0;
    }
    switch (m_guide) {
    case OnboardGuide::discover: return m_cubit->state().discoverStep;
    case OnboardGuide::areaDetail: return m_cubit->state().detailStep;
    case OnboardGuide::voiceChannel: return m_cubit->state().voiceChannelStep;
    }
    return 0;
}

QWidget *OnboardOverlay::findTarget(QWidget *window, const QStringList &names)
{
    if (window == nullptr) {
        return nullptr;
    }
    for (const QString &name : names) {
        for (QWidget *widget : window->findChildren<QWidget *>(name)) {
            if (!widget->isVisible() || widget->size().isEmpty()) {
                continue;
            }
            if (window->rect().intersects(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()))) {
                return widget;
            }
        }
    }
    return nullptr;
}

bool OnboardOverlay::hasAnyTarget(QWidget *window, OnboardGuide guide, int step)
{
    for (int s = std::max(step, 1); window != nullptr && s <= onboardLastStep(guide); ++s) {
        const auto content = onboardStep(guide, s);
        for (const QString &name : content->targets) {
            if (window->findChild<QWidget *>(name) != nullptr) {
                return true;
            }
        }
    }
    return false;
}

void OnboardOverlay::follow()
{
    QWidget *root = window();
    int found = 0;
    QWidget *target = nullptr;
    for (int s = std::max(currentStep(), 1); root != this && s <= onboardLastStep(m_guide); ++s) {
        const auto step = onboardStep(m_guide, s);
        // The control of the shown step is looked up again only when it is gone or hidden.
        if (s == m_shownStep && m_target && m_target->isVisible() && !m_target->size().isEmpty()) {
            target = m_target;
        } else {
            target = findTarget(root, step->targets);
        }
        if (target != nullptr) {
            found = s;
            break;
        }
    }
    if (found == 0) {
        dropCard();
        m_button = nullptr;
        m_target = nullptr;
        m_shownStep = 0;
        setRouteShown(false);
        if (!m_giveUp.isActive()) {
            m_giveUp.start();
        }
        return;
    }
    m_giveUp.stop();
    const OnboardStep step = *onboardStep(m_guide, found);
    if (found != m_shownStep) {
        showStep(found, step);
    }
    m_target = target;
    const QRect rect(mapFrom(root, target->mapTo(root, QPoint(0, 0))), target->size());
    if (rect != m_targetRect || !m_card->isVisible()) {
        m_targetRect = rect;
        auto *card = static_cast<GuideCard *>(m_card);
        const OnboardCardPlacement placed = placeOnboardCard(rect, card->cardSize(), step.side, size());
        m_tip = placed.tip;
        card->place(placed, step.side);
        card->show();
        update();
    }
    setRouteShown(true);
}

void OnboardOverlay::dropCard()
{
    // Later: a press on the card's own button may have brought us here.
    if (m_card != nullptr) {
        m_card->hide();
        m_card->setObjectName(QString());
        m_card->deleteLater();
    }
    m_card = nullptr;
}

void OnboardOverlay::showStep(int step, const OnboardStep &content)
{
    dropCard();
    auto *card = new GuideCard(content, [this] { press(); }, this);
    m_card = card;
    m_button = card->button();
    m_shownStep = step;
    m_targetRect = {};
}

void OnboardOverlay::setRouteShown(bool shown)
{
    ui::DialogRoute *route = ui::DialogRoute::of(this);
    if (route == nullptr || route->isHidden() != shown) {
        return;
    }
    route->setVisible(shown);
    if (shown) {
        route->raise();
        route->setFocus(Qt::OtherFocusReason);
    }
}

void OnboardOverlay::press()
{
    if (!m_cubit || m_shownStep == 0) {
        return;
    }
    OnboardPage page = OnboardPage::discover;
    switch (m_guide) {
    case OnboardGuide::discover: page = OnboardPage::discover; break;
    case OnboardGuide::areaDetail:
        if (!NavService::instance().isAreaDetail()) {
            return;
        }
        page = OnboardPage::areaDetail;
        break;
    case OnboardGuide::voiceChannel: page = OnboardPage::voiceChannel; break;
    }
    auto advancing = m_cubit->onboardPassed(page, m_shownStep); // started, not awaited
}

void OnboardOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath dim;
    dim.addRect(rect());
    if (m_shownStep != 0 && !m_targetRect.isEmpty()) {
        // The control the card explains stays lit.
        QPainterPath spot;
        spot.addRoundedRect(QRectF(m_targetRect.adjusted(-kSpotlight, -kSpotlight, kSpotlight, kSpotlight)), 8, 8);
        dim = dim.subtracted(spot);
    }
    painter.fillPath(dim, QColor::fromRgba(app_theme::AppColors::guideScrim));
}

void OnboardOverlay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_targetRect = {};
    follow();
}

ui::DialogRoute *showOnboardDialog(QWidget *context, OnboardGuide guide, OnBoardCubit &cubit, NavBloc *nav)
{
    if (context == nullptr || NavService::instance().isVoiceFloatingWindow()) {
        return nullptr;
    }
    const OnBoardState &state = cubit.state();
    const int step = guide == OnboardGuide::discover     ? state.discoverStep
                     : guide == OnboardGuide::areaDetail ? state.detailStep
                                                         : state.voiceChannelStep;
    if (!OnboardOverlay::hasAnyTarget(context->window(), guide, step)) {
        return nullptr;
    }
    return ui::DialogRoute::open(context, [&](ui::DialogRoute &opening) {
        opening.setObjectName(QStringLiteral("onboardRoute"));
        opening.setBarrier(Qt::transparent, {});
        opening.setContent(new OnboardOverlay(guide, cubit, nav),
                           ui::DialogRoute::Placement{ui::DialogRoute::Placement::Kind::fill});
        // The dark layer covers the window's own title bar: its buttons stay above it, as over any dialog.
        opening.setAppBar(true);
    });
}

ui::DialogRoute *OnboardDialogForVoiceChannelMixin::showOnboardDialogForVoiceChannel(QWidget *context, OnBoardCubit &cubit,
                                                                                     NavBloc *nav)
{
    if (cubit.state().voiceChannelStep > 2 || m_voiceGuide) {
        return m_voiceGuide;
    }
    ui::DialogRoute *route = showOnboardDialog(context, OnboardGuide::voiceChannel, cubit, nav);
    if (route == nullptr) {
        return nullptr;
    }
    m_voiceGuide = route;
    QObject::connect(&cubit, &bloc::BlocBase::stateChanged, route, [route, &cubit] {
        if (cubit.state().voiceChannelStep > 2 && route->isOpen()) {
            route->pop();
        }
    });
    return route;
}

} // namespace zeph
