#include "ui/pages/area/screen_share/radio_dot.h"

#include "uikit/text_and_icons/icon_painter.h"

#include <QPainter>

namespace zeph {

RadioDot::RadioDot(bool value, std::function<void(bool)> onChanged, QWidget *parent)
    : InteractiveView(parent)
    , m_value(value)
    , m_onChanged(std::move(onChanged))
{
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("RadioDot"));
}

void RadioDot::setValue(bool value)
{
    m_value = value;
    update();
}

QString RadioDot::iconPath() const
{
    QString path = m_value ? QStringLiteral("assets/vectors/mixer/radio_light_checked.svg")
                           : QStringLiteral("assets/vectors/mixer/radio_light_unchecked.svg");
    if (isPressed()) {
        path += QStringLiteral(".pressed.svg");
    } else if (isHovering()) {
        path += QStringLiteral(".hovering.svg");
    }
    return path;
}

void RadioDot::tapped(const QPoint &)
{
    if (const std::function<void(bool)> onChanged = m_onChanged) {
        onChanged(!m_value);
    }
}

void RadioDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ui::IconPainter::paint(painter, QRectF(rect()), iconPath(), ui::BoxFit::contain, std::nullopt);
}

} // namespace zeph
