#pragma once

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace ui {

/// Shakes its child to say an action was refused. The owner holds the controller (a 0..1
/// animation) and starts a shake with `shake`; the view plays the controller back in reverse
/// when it completes, so a shake lasts twice the controller's duration.
class ShakeWidget : public QWidget {
    Q_OBJECT
public:
    /// `offset` is the amplitude in units of 15 pixels; `times` repeats each segment.
    ShakeWidget(QWidget *child, QVariantAnimation *controller, qreal offset, int times, QWidget *parent = nullptr);

    /// Runs `controller` forward: from the start when at rest, from where it stands when it is
    /// playing back.
    static void shake(QVariantAnimation *controller);
    /// The shake value at controller value `t`.
    [[nodiscard]] static qreal shakeValue(qreal t, qreal offset, int times);
    /// The child's displacement now (right and down).
    [[nodiscard]] QPointF displacement() const { return m_displacement; }
    [[nodiscard]] QWidget *child() const { return m_child; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void apply(qreal t);
    QWidget *m_child;
    QPointer<QVariantAnimation> m_controller;
    qreal m_offset;
    int m_times;
    QPointF m_displacement;
};

} // namespace ui
