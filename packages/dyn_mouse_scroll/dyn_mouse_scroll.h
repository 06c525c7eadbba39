#pragma once

#include "dyn_mouse_scroll/scroll_controller.h"
#include "dyn_mouse_scroll/scroll_state.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace dyn_mouse_scroll {

/// Turns wheel steps over the built list into short linear glides, so it scrolls smoothly.
class DynMouseScroll : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget *(ScrollController &controller, ScrollPhysics physics)>;
    /// Logical pixels per wheel notch.
    static constexpr qreal kPixelsPerNotch = 100;

    DynMouseScroll(ScrollPhysics touchPhysics, int scrollDurationMs, Builder builder, QWidget *parent = nullptr);

    [[nodiscard]] ScrollState *state() const { return m_state; }
    [[nodiscard]] QWidget *view() const { return m_view; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void watch(QWidget *widget);
    Builder m_builder;
    ScrollState *m_state;
    QPointer<QWidget> m_view;
};

} // namespace dyn_mouse_scroll
