#pragma once

#include <QPointer>
#include <QScrollBar>

namespace dyn_mouse_scroll {

/// The one scroll position a `DynMouseScroll` drives: attach the list's scroll bar to it.
class ScrollController {
public:
    void attach(QScrollBar *bar) { m_bar = bar; }
    [[nodiscard]] QScrollBar *bar() const { return m_bar; }
    [[nodiscard]] bool hasClients() const { return !m_bar.isNull(); }

private:
    QPointer<QScrollBar> m_bar;
};

} // namespace dyn_mouse_scroll
