#include "ui/pages/mixer/volume_bar.h"

#include "app_theme/app_colors.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/value_controls/gradient_slider.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zeph {

namespace {

constexpr int kLabelHeight = 16;

} // namespace

VolumeBar::VolumeBar(VolumeBarProps props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("VolumeBar"));
    ui::GradientSliderProps looks;
    looks.min = 0;
    looks.max = m_props.max;
    looks.value = m_props.value;
    looks.width = m_props.width;
    looks.onChanged = [this](qreal value) { moved(value); };
    looks.onChangeEnd = [this](qreal value) {
        if (m_props.onChangeEnd) {
            m_props.onChangeEnd(value);
        }
    };
    m_slider = new ui::GradientSlider(looks, this);
    m_slider->setObjectName(QStringLiteral("VolumeBarSlider"));
    m_slider->setGeometry(0, 0, m_props.width, m_slider->sizeHint().height());
    setFixedSize(sizeHint());
}

QSize VolumeBar::sizeHint() const { return {m_props.width, m_slider->sizeHint().height() + kLabelHeight}; }

QString VolumeBar::label() const { return QString::number(static_cast<qint64>(std::floor(m_props.value))); }

void VolumeBar::setValue(qreal value)
{
    m_props.value = value;
    ui::GradientSliderProps looks = m_slider->props();
    looks.value = value;
    m_slider->setProps(looks);
    update();
}

void VolumeBar::moved(qreal value)
{
    setValue(value);
    if (m_props.onChanged) {
        m_props.onChanged(value);
    }
}

void VolumeBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(app_theme::AppColors::textSecondary));
    const qreal x = m_slider->geometry().left() + m_slider->thumbCentre().x();
    const QString text = label();
    // Under the thumb, kept whole inside the bar at either end.
    const qreal left = std::clamp(x - 20, 0.0, std::max(0.0, qreal(width()) - 40));
    const QRectF box(left, m_slider->geometry().bottom() + 1, 40, kLabelHeight);
    painter.drawText(box, Qt::AlignCenter, text);
    ui::accessibility::notePaintedText(painter, text);
}

} // namespace zeph
