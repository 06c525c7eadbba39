#include "uikit/value_controls/slider_with_buttons.h"

#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/value_controls/gradient_slider.h"
#include "app_theme/app_colors.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace ui {

SliderWithButtons::SliderWithButtons(SliderWithButtonsProps props, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_minus = new BoxedIcon(BoxedIconProps{.source = QStringLiteral("assets/vectors/reduce_shape.svg"),
                                           .colorType = IconColorType::normal,
                                           .onTap = [this] { report(m_props.value - m_props.step); }});
    m_plus = new BoxedIcon(BoxedIconProps{.source = QStringLiteral("assets/vectors/add_shape.svg"),
                                          .colorType = IconColorType::normal,
                                          .onTap = [this] { report(m_props.value + m_props.step); }});
    m_slider = new GradientSlider;
    row->addWidget(m_minus);
    row->addSpacing(15);
    row->addWidget(m_slider, 1);
    row->addSpacing(15);
    row->addWidget(m_plus);
    setProps(std::move(props));
}

void SliderWithButtons::setProps(SliderWithButtonsProps props)
{
    m_props = std::move(props);
    setFixedHeight(qRound(m_props.height));
    m_slider->setProps(GradientSliderProps{.min = m_props.min,
                                           .max = m_props.max,
                                           .value = m_props.value,
                                           .innerRadius = 5,
                                           .onChanged = [this](qreal value) { report(value); },
                                           .inactiveColor = QColor::fromRgba(AppColors::textSecondary),
                                           .activeColor = QColor::fromRgba(AppColors::textStandard),
                                           .thumbColor = QColor::fromRgba(AppColors::textStandard),
                                           .innerColor = QColor::fromRgba(app_theme::AppColors::textBright)});
}

void SliderWithButtons::report(qreal value)
{
    if (m_props.onChanged) {
        const auto onChanged = m_props.onChanged;
        onChanged(value);
    }
}

SliderValue SliderValue::fromJson(const json_qt::Json &json)
{
    return SliderValue{json_qt::textOr(json, "label"), static_cast<int>(json_qt::intOr(json, "seconds")),
                       json_qt::textOr(json, "id")};
}

QList<SliderValue> SliderValue::listFromJson(const json_qt::Json &json)
{
    QList<SliderValue> values;
    if (!json.is_array()) {
        return values;
    }
    for (const auto &item : json) {
        if (item.is_object()) {
            values.append(fromJson(item));
        }
    }
    return values;
}

SliderBlock::SliderBlock(SliderBlockProps props, QWidget *parent) : QWidget(parent)
{
    setProps(std::move(props));
}

void SliderBlock::setProps(SliderBlockProps props)
{
    m_props = std::move(props);
    setFixedSize(qRound(m_props.width), static_cast<int>(kTrackHeight));
    rebuild();
}

QRectF SliderBlock::segmentRect(int index) const
{
    const auto n = static_cast<qreal>(qMax<qsizetype>(1, m_props.choices.size()));
    const qreal segment = (m_props.width - kGap * (n + 1)) / n;
    return QRectF(kGap + index * (kGap + segment), (kTrackHeight - m_props.segmentHeight) / 2, segment,
                  m_props.segmentHeight);
}

void SliderBlock::rebuild()
{
    qDeleteAll(m_segments);
    m_segments.clear();
    for (int i = 0; i < m_props.choices.size(); ++i) {
        const SliderValue choice = m_props.choices[i];
        const bool selected = i == m_props.selectedIndex;
        const QRectF box = segmentRect(i);
        auto *segment = new BoxedText(
            BoxedTextProps{.text = choice.label,
                           .style = app_theme::AppTextStyle::of(16, 400, AppColors::textSecondary),
                           .width = box.width(),
                           .height = box.height(),
                           .centred = true,
                           .selected = selected,
                           .action = [this, choice, selected] {
                               if (selected || !m_props.onChanged) {
                                   return;
                               }
                               const auto index = static_cast<int>(m_props.choices.indexOf(choice));
                               const auto onChanged = m_props.onChanged;
                               onChanged(index);
                           }},
            this);
        segment->setCursor(Qt::PointingHandCursor);
        segment->setGeometry(box.toRect());
        segment->show();
        m_segments.append(segment);
    }
}

void SliderBlock::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), kTrackHeight), 4, 4);
    painter.fillPath(path, QColor::fromRgba(AppColors::rule));
}

} // namespace ui
