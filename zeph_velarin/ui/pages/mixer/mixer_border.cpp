#include "ui/pages/mixer/mixer_border.h"

#include "app_theme/mixer_colors.h"

#include <QHBoxLayout>
#include <QPainter>

namespace zeph {

using app_theme::MixerColors;

MixerBorder::MixerBorder(QWidget *row, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MixerBorder"));
    setFixedHeight(kHeight);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->addWidget(row);
}

void MixerBorder::setLooks(Looks looks)
{
    if (looks != m_looks) {
        m_looks = looks;
        update();
    }
}

QColor MixerBorder::colorFor(const Looks &looks)
{
    const auto pick = [&looks](QRgb normal, QRgb hover, QRgb pressed) {
        return QColor::fromRgba(looks.pressed ? pressed : looks.hovering ? hover : normal);
    };
    if (!looks.voiceEntered) {
        return pick(MixerColors::idle, MixerColors::idleHover, MixerColors::idlePressed);
    }
    switch (looks.delay) {
    case NetworkDelayState::middle:
        return pick(MixerColors::middle, MixerColors::middleHover, MixerColors::middlePressed);
    case NetworkDelayState::bad:
        return pick(MixerColors::bad, MixerColors::badHover, MixerColors::badPressed);
    case NetworkDelayState::good:
    case NetworkDelayState::unknown:
        break;
    }
    return pick(MixerColors::good, MixerColors::goodHover, MixerColors::goodPressed);
}

void MixerBorder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = frameColor();
    const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setBrush(QColor::fromRgba(MixerColors::stripFill));
    painter.setPen(QPen(colour, 1.5));
    painter.drawRoundedRect(outer, outer.height() / 2, outer.height() / 2);
    // The inner line of the double frame, fainter.
    QColor inner = colour;
    inner.setAlphaF(0.35);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(inner, 1));
    const QRectF second = outer.adjusted(3, 3, -3, -3);
    painter.drawRoundedRect(second, second.height() / 2, second.height() / 2);
}

} // namespace zeph
