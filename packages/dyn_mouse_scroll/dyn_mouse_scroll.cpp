#include "dyn_mouse_scroll/dyn_mouse_scroll.h"

#include "timing/durations.h"
#include "app_theme/app_colors.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

using app_theme::AppColors;

namespace dyn_mouse_scroll {

ScrollState::ScrollState(ScrollPhysics touchPhysics, int scrollDurationMs, QObject *parent)
    : QObject(parent), m_touchPhysics(touchPhysics), m_scrollDurationMs(scrollDurationMs),
      m_animation(new QVariantAnimation(this))
{
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (auto *bar = m_controller.bar()) {
            bar->setValue(qRound(value.toReal())); // the bar clamps to its range
        }
    });
}

void ScrollState::handleTouchScroll()
{
    if (m_physics != ScrollPhysics::neverScrollable) {
        return;
    }
    m_physics = m_touchPhysics;
    emit physicsChanged();
}

void ScrollState::handleDesktopScroll(qreal delta)
{
    QScrollBar *bar = m_controller.bar();
    if (bar == nullptr) {
        return;
    }
    const int position = bar->value();
    if ((position <= bar->minimum() && delta < 0) || (position >= bar->maximum() && bar->maximum() > 0 && delta > 0)) {
        return;
    }
    m_targetOffset += delta;
    m_animation->stop();
    m_animation->setStartValue(static_cast<qreal>(position));
    m_animation->setEndValue(m_targetOffset);
    m_animation->setDuration(static_cast<int>(timing::scaled(std::chrono::milliseconds(m_scrollDurationMs)).count()));
    m_animation->start();
}

DynMouseScroll::DynMouseScroll(ScrollPhysics touchPhysics, int scrollDurationMs, Builder builder, QWidget *parent)
    : QWidget(parent), m_builder(std::move(builder)), m_state(new ScrollState(touchPhysics, scrollDurationMs, this))
{
    // Rebuilt after the press that switched the physics has been delivered to the old view.
    connect(m_state, &ScrollState::physicsChanged, this, &DynMouseScroll::build, Qt::QueuedConnection);
    build();
}

void DynMouseScroll::build()
{
    const int offset = m_state->controller().bar() != nullptr ? m_state->controller().bar()->value() : 0;
    delete m_view;
    m_view = m_builder(m_state->controller(), m_state->physics());
    if (m_view == nullptr) {
        return;
    }
    m_view->setParent(this);
    m_view->setGeometry(rect());
    m_view->show();
    watch(m_view);
    if (auto *bar = m_state->controller().bar()) {
        bar->setValue(offset);
    }
}

void DynMouseScroll::watch(QWidget *widget)
{
    widget->installEventFilter(this);
    for (auto *child : widget->findChildren<QWidget *>()) {
        child->installEventFilter(this);
    }
}

QSize DynMouseScroll::sizeHint() const
{
    return m_view ? m_view->sizeHint() : QSize();
}

void DynMouseScroll::resizeEvent(QResizeEvent *)
{
    if (m_view) {
        m_view->setGeometry(rect());
    }
}

bool DynMouseScroll::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        m_state->handleTouchScroll();
    } else if (event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // The vertical wheel scrolls the list whatever its direction.
        const qreal delta = !wheel->pixelDelta().isNull() ? -wheel->pixelDelta().y()
                                                           : -wheel->angleDelta().y() / 120.0 * kPixelsPerNotch;
        if (delta != 0) {
            m_state->handleDesktopScroll(delta);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

SourceScrollBar::SourceScrollBar(QWidget *parent) : QScrollBar(Qt::Vertical, parent) {}

QRect SourceScrollBar::thumbRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove(0, 0, width(), height());
    const int range = maximum() - minimum();
    const int length = range <= 0 ? height() : qMax(20, height() * pageStep() / (range + pageStep()));
    const int top = range <= 0 ? 0 : (height() - length) * (value() - minimum()) / range;
    return QRect(width() - 10, groove.top() + top, 5, length);
}

void SourceScrollBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(thumbRect()), 4, 4);
    painter.fillPath(path, QColor::fromRgba(AppColors::textStandard));
}

SourceScrollView::SourceScrollView(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBar(new SourceScrollBar(this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(content);
    setWidgetResizable(true);
}

} // namespace dyn_mouse_scroll
