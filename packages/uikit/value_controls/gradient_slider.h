#pragma once

#include "app_theme/app_colors.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {

enum class CustomerShapeType { customerShapeTypeTop, customerShapeTypeBottom };

struct GradientSliderProps {
    qreal min = 0;
    qreal max = 1;
    qreal value = 0;
    /// None fills the available width.
    std::optional<qreal> width;
    std::optional<int> divisions;
    qreal innerRadius = 0;
    std::function<void(qreal)> onChanged;
    std::function<void(qreal)> onChangeEnd;
    std::optional<QColor> inactiveColor;
    std::optional<QColor> activeColor;
    QColor thumbColor = QColor::fromRgba(app_theme::AppColors::textStandard);
    QColor innerColor = QColor::fromRgba(app_theme::AppColors::textBright);
    /// No label, no bubble.
    std::optional<QString> label;
    CustomerShapeType bubblePosition = CustomerShapeType::customerShapeTypeTop;
    qreal bubbleOffset = 0;
    QColor bubbleColor = QColor::fromRgba(app_theme::AppColors::bubble);
};

/// The horizontal slider: a 2-px track, a two-circle thumb and an optional value bubble above or
/// below the thumb while it is dragged or focused. The owner keeps the value.
class GradientSlider : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kTrackHeight = 2;
    static constexpr qreal kThumbRadius = 5;

    explicit GradientSlider(GradientSliderProps props = {}, QWidget *parent = nullptr);
    ~GradientSlider() override;

    void setProps(GradientSliderProps props);
    [[nodiscard]] const GradientSliderProps &props() const { return m_props; }
    [[nodiscard]] QColor activeColor() const;
    [[nodiscard]] QColor inactiveColor() const;
    [[nodiscard]] QRectF trackRect() const;
    [[nodiscard]] QPointF thumbCentre() const;
    [[nodiscard]] bool showsBubble() const;
    /// The bubble's box in window coordinates while it shows.
    [[nodiscard]] std::optional<QRectF> bubbleRect() const;
    [[nodiscard]] QSize sizeHint() const override;

    /// Bubble above: its box for a thumb centre, a label width and an offset.
    [[nodiscard]] static QRectF topBubbleRect(QPointF thumb, qreal labelWidth, qreal offset);
    /// Bubble below: its box for a thumb centre, the label's size and an offset.
    [[nodiscard]] static QRectF bottomBubbleRect(QPointF thumb, QSizeF label, qreal offset);
    [[nodiscard]] static QPointF bottomLabelPosition(QPointF thumb, QSizeF label, qreal offset);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    [[nodiscard]] qreal valueAt(qreal x) const;
    [[nodiscard]] QSizeF labelSize() const;
    void updateBubble();
    GradientSliderProps m_props;
    bool m_dragging = false;
    qreal m_lastValue = 0;
    QPointer<QWidget> m_bubble;
};

} // namespace ui
