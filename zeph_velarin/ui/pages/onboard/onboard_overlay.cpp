#include "ui/pages/onboard/onboard_overlay.h"

#include "bloc/observe.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/cubit/onboard/onboard_cubit.h"
#include "service/account/auth_data_provider.h"
#include "ui/buttons/button.h"
#include "ui/dialogs/dialog_route.h"
#include "ui/text_and_icons/icon_painter.h"

#include <QPainter>
#include <QPainterPath>

namespace zeph {

namespace {

const QString kNext = QStringLiteral("下一步");
const QString kGotIt = QStringLiteral("我知道了");
constexpr int kLeftStrip = 72;

// The step's picture with its button at the bottom right.
class StepView final : public QWidget {
public:
    StepView(OnboardStepLayout layout, bool withAvatar, QWidget *parent)
        : QWidget(parent)
        , m_layout(std::move(layout))
        , m_withAvatar(withAvatar)
    {
        setObjectName(QStringLiteral("onboardStep"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        ui::IconPainter::paint(painter, QRectF(QPointF(width() - m_layout.pictureSize.width(), 0), m_layout.pictureSize),
                               m_layout.picture, ui::BoxFit::contain, std::nullopt);
        if (m_withAvatar) {
            // The user's own avatar spot: a 38 px box, 1 px white border, radius 18.
            const QRectF box(13, 0, 38, 38);
            painter.setPen(QPen(Qt::white, 1));
            painter.setBrush(QColor::fromRgba(0xFF4FA1ED));
            painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 18, 18);
            painter.setPen(Qt::white);
            const QString uid = AuthDataProvider::instance().uid();
            painter.drawText(box, Qt::AlignCenter, uid.isEmpty() ? QStringLiteral("我") : uid.right(2));
        }
    }

private:
    OnboardStepLayout m_layout;
    bool m_withAvatar;
};

} // namespace

std::optional<OnboardStepLayout> onboardStepLayout(OnboardGuide guide, int step, QSize size)
{
    const int w = size.width();
    const int h = size.height();
    switch (guide) {
    case OnboardGuide::discover:
        if (step == 1) {
            const qreal available = w - kLeftStrip;
            const qreal right = available + 60 <= 1080 ? 275 : 266 + (available - 999) / 2;
            const QSize picture(468, 260);
            return OnboardStepLayout{QStringLiteral("assets/guide/search_area_guide.png"), picture,
                                     QRect(qRound(w - right - picture.width()), 10, picture.width(), picture.height()),
                                     kNext, 74, 164, 20};
        }
        if (step == 2) {
            return OnboardStepLayout{QStringLiteral("assets/guide/mine_setting_guide.png"), QSize(316, 208),
                                     QRect(253, 26, 316, 208), kNext, 74, 14, 14};
        }
        if (step == 3) {
            return OnboardStepLayout{QStringLiteral("assets/guide/create_area_guide.png"), QSize(400, 142),
                                     QRect(7, h - 6 - 142, 400, 142), kGotIt, 88, 14, 14};
        }
        return std::nullopt;
    case OnboardGuide::areaDetail:
        if (step == 1) {
            return OnboardStepLayout{QStringLiteral("assets/guide/more_config_guide.png"), QSize(376, 142),
                                     QRect(266, 60, 376, 142), kNext, 74, 14, 14};
        }
        if (step == 2) {
            return OnboardStepLayout{QStringLiteral("assets/guide/zeph_bot_guide.png"), QSize(316, 200),
                                     QRect(w - 304 - 316, h - 5 - 200, 316, 200), kGotIt, 88, 16, 82};
        }
        return std::nullopt;
    case OnboardGuide::voiceChannel:
        if (step == 1 || step == 2) {
            return OnboardStepLayout{step == 1 ? QStringLiteral("assets/guide/voice_area_guide.png")
                                               : QStringLiteral("assets/guide/voice_config_guide.png"),
                                     QSize(316, 219), QRect(140, 14, 316, 219), step == 1 ? kNext : kGotIt,
                                     step == 1 ? 74 : 88, 14, 14};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

OnboardOverlay::OnboardOverlay(OnboardGuide guide, OnBoardCubit &cubit, NavBloc *nav, QWidget *parent)
    : QWidget(parent)
    , m_guide(guide)
    , m_cubit(&cubit)
    , m_nav(nav)
{
    setObjectName(QStringLiteral("onboardOverlay"));
    bloc::observe(cubit, this, [this](const OnBoardState &) { render(); });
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

void OnboardOverlay::render()
{
    const int step = currentStep();
    const auto layout = onboardStepLayout(m_guide, step, size());
    delete m_step;
    m_step = nullptr;
    m_button = nullptr;
    m_shownStep = layout ? step : 0;
    if (!layout) {
        update();
        return;
    }
    m_step = new StepView(*layout, m_guide == OnboardGuide::discover && step == 2, this);
    m_step->setGeometry(layout->box);
    m_button = new ui::Button(ui::ButtonProps{.text = layout->buttonText,
                                              .height = 32,
                                              .width = qreal(layout->buttonWidth),
                                              .padding = {},
                                              .action = [this] { press(); },
                                              .selected = false,
                                              .type = ui::ButtonType::colorPrimaryCircleButton,
                                              .icon = {},
                                              .iconSize = {}},
                              m_step);
    m_button->setGeometry(layout->box.width() - layout->buttonRight - layout->buttonWidth,
                          layout->box.height() - layout->buttonBottom - 32, layout->buttonWidth, 32);
    m_step->show();
    update();
}

void OnboardOverlay::press()
{
    if (!m_cubit) {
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
    auto advancing = m_cubit->onboardClick(page); // started, not awaited
}

void OnboardOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, qRound(255 * 0.54)));
}

void OnboardOverlay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    render();
}

ui::DialogRoute *showOnboardDialog(QWidget *context, OnboardGuide guide, OnBoardCubit &cubit, NavBloc *nav)
{
    if (context == nullptr || NavService::instance().isVoiceFloatingWindow()) {
        return nullptr;
    }
    ui::DialogRoute *route = ui::DialogRoute::open(context);
    if (route == nullptr) {
        return nullptr;
    }
    route->setObjectName(QStringLiteral("onboardRoute"));
    route->setBarrier(Qt::transparent, {});
    route->setContent(new OnboardOverlay(guide, cubit, nav), ui::DialogRoute::Placement{ui::DialogRoute::Placement::Kind::fill});
    return route;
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
