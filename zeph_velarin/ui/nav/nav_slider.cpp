#include "ui/nav/nav_slider.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "timing/durations.h"
#include "ui/nav/nav_geometry.h"
#include "ui/nav/nav_scroll_controller.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace zeph {

namespace {

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

NavSlider::NavSlider(NavBloc &nav, MyAreasBloc &myAreas, NavScrollController &controller, QWidget *window)
    : QWidget(window)
    , m_nav(&nav)
    , m_myAreas(&myAreas)
    , m_controller(controller)
    , m_navChangedAt(nowMs())
    , m_animation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("navSlider"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_top = value.toReal();
        update();
    });
    connect(&controller, &NavScrollController::offsetChanged, this, &NavSlider::place);
    connect(&nav, &bloc::BlocBase::stateChanged, this, [this] {
        const NavState &state = m_nav->state();
        if (state.isChat() != m_oldIsChat || state.isDiscovery() != m_oldIsDiscovery || state.nowAreaId() != m_oldAreaId) {
            place();
        }
    });
    connect(&myAreas, &bloc::BlocBase::stateChanged, this, [this] {
        if (m_myAreas->state().areaIds().join(QLatin1Char(',')) != m_oldIds) {
            place();
        }
    });
    window->installEventFilter(this);
    setGeometry(0, 0, 12, window->height());
    raise();
    show();
    place();
}

bool NavSlider::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        // The marker is recomputed for the new height; the strip is not nudged.
        setGeometry(m_left, 0, 12, parentWidget()->height());
        raise();
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void NavSlider::setLeft(int x)
{
    m_left = std::max(0, x);
    setGeometry(m_left, 0, 12, parentWidget() ? parentWidget()->height() : height());
    raise();
}

void NavSlider::place()
{
    if (!m_nav || !m_myAreas) {
        return;
    }
    const NavState &nav = m_nav->state();
    const bool isChat = nav.isChat();
    const bool isDiscovery = nav.isDiscovery();
    const QString areaId = nav.nowAreaId();
    const bool same = isChat == m_oldIsChat && isDiscovery == m_oldIsDiscovery && areaId == m_oldAreaId;
    const qint64 now = nowMs();
    if (!same) {
        m_navChangedAt = now;
    }
    m_oldIsChat = isChat;
    m_oldIsDiscovery = isDiscovery;
    m_oldAreaId = areaId;
    m_oldIds = m_myAreas->state().areaIds().join(QLatin1Char(','));

    nav_geometry::MarkerInput input;
    input.isChat = isChat;
    input.isDiscovery = isDiscovery;
    if (!areaId.isEmpty()) {
        input.index = m_myAreas->state().getAreaIndexInSubscribedAreaListById(areaId);
    }
    input.windowHeight = parentWidget() ? parentWidget()->height() : 0;
    input.offset = m_controller.offset();
    input.same = same;
    m_target = nav_geometry::markerTop(input);

    const qint64 sinceChange = now - m_navChangedAt;
    const auto move = timing::scaled(std::chrono::milliseconds(kMove));
    const bool recent = sinceChange <= move.count();
    m_masks = same && !recent && !isChat && !isDiscovery;
    const qreal drawnTarget = m_target == nav_geometry::kOffScreen ? 1e6 : m_target;
    if ((!same || recent) && m_top > -1000) {
        m_animation->stop();
        m_animation->setStartValue(m_top);
        m_animation->setEndValue(drawnTarget);
        m_animation->setDuration(static_cast<int>(std::max<qint64>(1, move.count())));
        m_animation->start();
        // The masks appear once the move is over.
        QTimer::singleShot(move + std::chrono::milliseconds(1), this, [this] {
            const NavState &state = m_nav->state();
            if (!state.isChat() && !state.isDiscovery() && QDateTime::currentMSecsSinceEpoch() - m_navChangedAt
                    > timing::scaled(std::chrono::milliseconds(kMove)).count()) {
                m_masks = true;
                update();
            }
        });
    } else {
        m_animation->stop();
        m_top = drawnTarget;
    }
    update();
}

void NavSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (m_top < 1e5) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(-10, m_top, 13, 32), 10, 10); // only the right corners show
        painter.setClipRect(QRectF(0, 0, 3, height()));
        painter.fillPath(bar, QColor::fromRgba(app_theme::AppColors::textBright));
        painter.setClipping(false);
    }
    if (m_masks) {
        const QColor background = QColor::fromRgba(app_theme::AppColors::window);
        painter.fillRect(QRectF(0, 0, 5, nav_geometry::kTopMask), background);
        painter.fillRect(QRectF(0, height() - nav_geometry::kBottomMask, 5, nav_geometry::kBottomMask), background);
    }
}

} // namespace zeph
