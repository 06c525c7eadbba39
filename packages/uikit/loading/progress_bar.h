#pragma once

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

namespace ui {

/// How a `ProgressBar` looks and starts.
struct ProgressBarStyle {
    /// A rounded, outlined box whose fill runs from `fill` to `fillEnd`; otherwise a flat track.
    bool outlined = false;
    /// The first value drawn is 0 whatever the bar is made with: the first new value fills it.
    bool startsEmpty = false;
    /// The bar's height is fixed to `size`'s height.
    bool fixedHeight = false;
    QSize size;
    QColor track;
    QColor fill;
    QColor fillEnd;
    QColor border;

    /// The updater's download bar: 8 px, outlined, an accent gradient.
    [[nodiscard]] static ProgressBarStyle download();
    /// The transfer bar of media in messages: 2 px, flat, it lets clicks through.
    [[nodiscard]] static ProgressBarStyle media();
};

/// A bar whose filled part animates linearly to each new value over 200 ms (scaled by `timing`).
/// Values are held between 0 and 1.
class ProgressBar final : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBar(qreal value = 0, ProgressBarStyle style = ProgressBarStyle::download(),
                         QWidget *parent = nullptr);

    /// A new value: animates from the drawn value to `value` (held to 0..1); the value already
    /// drawn or being animated to does not restart the animation.
    void setValue(qreal value);
    [[nodiscard]] qreal value() const { return m_target; }
    /// The fraction drawn now.
    [[nodiscard]] qreal drawnValue() const { return m_drawn; }
    [[nodiscard]] const ProgressBarStyle &style() const { return m_style; }
    [[nodiscard]] QSize sizeHint() const override { return m_style.size; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ProgressBarStyle m_style;
    qreal m_target;
    qreal m_drawn;
    QVariantAnimation m_animation;
};

} // namespace ui
