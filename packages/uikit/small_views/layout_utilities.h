#pragma once

#include <QKeySequence>

#include <optional>

class QAbstractScrollArea;
class QKeyEvent;
class QScrollBar;

namespace ui {

/// Scroll-bar behaviours of a scroll view: none (also the multi-line input's behaviour), or always.
void noScrollBar(QAbstractScrollArea *area);
void alwaysScrollBar(QAbstractScrollArea *area);

/// Animates `bar` to its maximum in 300 ms (ease-in-out quad); nothing when it is gone or not
/// attached to a scroll view.
void scrollToBottom(QScrollBar *bar);

/// A one-key shortcut with modifiers; control means the Control key here, Meta is never required.
struct SingleActivatorPlatform {
    Qt::Key trigger = Qt::Key_unknown;
    bool control = false;
    bool shift = false;
    bool alt = false;
    bool includeRepeats = true;

    [[nodiscard]] bool accepts(const QKeyEvent &event) const;
    [[nodiscard]] QKeySequence sequence() const;
};

/// The first element passing `test`, or none.
template <class Range, class Test>
[[nodiscard]] auto firstWhereOrNull(const Range &range, Test test) -> std::optional<std::decay_t<decltype(*std::begin(range))>>
{
    for (const auto &element : range) {
        if (test(element)) {
            return element;
        }
    }
    return std::nullopt;
}

} // namespace ui
