#pragma once

#include <QTextLayout>

#include <functional>

namespace ui {

/// What the line loop tells of the lines it made.
struct LaidOutLines {
    int count = 0;
    /// The height the lines take together: the sum of their slots.
    qreal height = 0;
    /// The widest line's natural width.
    qreal widest = 0;
};

/// How one line was placed: the height of its slot (where the next line starts below it), and
/// whether the loop goes on to make another line.
struct LineSlot {
    qreal height = 0;
    bool more = true;
};

/// Places `line` (its width is already set) with its slot's top at `top`.
using LinePlacer = std::function<LineSlot(QTextLine &line, qreal top)>;

/// Lays out the whole of `layout` in lines of `width` between `beginLayout` and
/// `endLayout`. Without `place`, each line sits at the left, right below the one before; with it,
/// the caller places each line, sizes its slot or stops early.
LaidOutLines layoutTextLines(QTextLayout &layout, qreal width, const LinePlacer &place = {});

} // namespace ui
