#pragma once

#include "json_qt/json_qt.h"

#include <QWidget>

#include <functional>

namespace ui {

class BoxedIcon;
class GradientSlider;

struct SliderWithButtonsProps {
    qreal value = 1;
    qreal height = 34;
    qreal step = 0.05;
    qreal max = 2;
    qreal min = 1;
    std::function<void(qreal)> onChanged;
};

/// A slider between a minus and a plus button. It does not clamp: the owner keeps the value in
/// range.
class SliderWithButtons : public QWidget {
    Q_OBJECT
public:
    explicit SliderWithButtons(SliderWithButtonsProps props = {}, QWidget *parent = nullptr);
    void setProps(SliderWithButtonsProps props);
    [[nodiscard]] BoxedIcon *minusButton() const { return m_minus; }
    [[nodiscard]] BoxedIcon *plusButton() const { return m_plus; }
    [[nodiscard]] GradientSlider *slider() const { return m_slider; }

private:
    void report(qreal value);
    SliderWithButtonsProps m_props;
    BoxedIcon *m_minus;
    BoxedIcon *m_plus;
    GradientSlider *m_slider;
};

/// One choice of a segmented duration picker.
struct SliderValue {
    QString label;
    int seconds = 0;
    QString id;
    friend bool operator==(const SliderValue &, const SliderValue &) = default;

    /// Reads "label", "seconds" and "id"; missing or mistyped keys give empty values.
    [[nodiscard]] static SliderValue fromJson(const json_qt::Json &json);
    /// The choices of a selector list; entries that are not objects are skipped.
    [[nodiscard]] static QList<SliderValue> listFromJson(const json_qt::Json &json);
};

struct SliderBlockProps {
    QList<SliderValue> choices;
    int selectedIndex = 0;
    qreal width = 318;
    qreal segmentHeight = 36;
    std::function<void(int)> onChanged;
};

/// A row of equal segments, one selected. Clicking another segment reports its index; the owner
/// stores it and rebuilds. Needs at least one choice.
class SliderBlock : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kTrackHeight = 36;
    static constexpr qreal kGap = 6;

    explicit SliderBlock(SliderBlockProps props = {}, QWidget *parent = nullptr);
    void setProps(SliderBlockProps props);
    [[nodiscard]] const SliderBlockProps &props() const { return m_props; }
    /// The box of segment `index`.
    [[nodiscard]] QRectF segmentRect(int index) const;
    [[nodiscard]] QList<QWidget *> segments() const { return m_segments; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    SliderBlockProps m_props;
    QList<QWidget *> m_segments;
};

} // namespace ui
