#include "uikit/value_controls/customer_switch.h"

#include "app_theme/theme_data_helper.h"
#include "timing/durations.h"
#include "app_theme/app_colors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace ui {

CustomerSwitch::CustomerSwitch(CustomerSwitchProps props, QWidget *parent)
    : QWidget(parent), m_props(std::move(props)), m_position(m_props.value ? 1 : 0),
      m_animation(new QVariantAnimation(this))
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(36, 20);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_position = value.toReal();
        update();
    });
}

void CustomerSwitch::setProps(CustomerSwitchProps props)
{
    const bool moved = props.value != m_props.value;
    m_props = std::move(props);
    if (moved) {
        m_animation->stop();
        m_animation->setStartValue(m_position);
        m_animation->setEndValue(m_props.value ? 1.0 : 0.0);
        m_animation->setDuration(static_cast<int>(timing::scaled(std::chrono::milliseconds(200)).count()));
        m_animation->start();
    }
    update();
}

QColor CustomerSwitch::trackColor() const
{
    if (m_props.value) {
        return QColor::fromRgba(AppColors::accent);
    }
    return QColor::fromRgba(app_theme::ThemeDataHelper::lightDialog(this) ? AppColors::lightSwitchTrack : AppColors::switchTrack);
}

void CustomerSwitch::mousePressEvent(QMouseEvent *event)
{
    m_armed = event->button() == Qt::LeftButton;
}

void CustomerSwitch::mouseReleaseEvent(QMouseEvent *event)
{
    const bool armed = m_armed;
    m_armed = false;
    if (!armed || m_props.disabled || !rect().contains(event->position().toPoint())) {
        return;
    }
    if (m_props.onToggle) {
        const auto onToggle = m_props.onToggle;
        onToggle(!m_props.value);
    }
}

void CustomerSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_props.disabled) {
        painter.setOpacity(0.6);
    }
    const QRectF track((width() - 34) / 2.0, (height() - 20) / 2.0, 34, 20);
    QPainterPath path;
    path.addRoundedRect(track, 10, 10);
    painter.fillPath(path, trackColor());
    const qreal travel = track.width() - 4 - 16;
    painter.setBrush(QColor::fromRgba(app_theme::AppColors::textBright));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(track.left() + 2 + travel * m_position, track.top() + 2, 16, 16));
}

} // namespace ui
