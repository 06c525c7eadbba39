#pragma once

#include <QString>

class QPainter;
class QRectF;
class QWidget;

namespace ui::accessibility {

/// Lets assistive tools (screen readers, the journey tests through AT-SPI) read the toolkit's
/// views: they paint their text themselves, so Qt's generic interface would show them nameless.
/// A view's accessible name is its `accessibleName()` or else the texts it painted last;
/// clickable views (`InteractiveView`) report the button role. Recording costs one flag test per
/// painted text until an assistive tool first asks for the tree.
void install();

/// Records `text` as painted into the widget `painter` paints on (nothing for pixmaps or while
/// no assistive tool is listening).
void notePaintedText(const QPainter &painter, const QString &text);

/// Records a clickable part that `painter`'s widget paints itself (an emoji cell, a reaction
/// chip): assistive tools see it as a button child named `name` at `rect` (widget coordinates).
/// Painting an area again forgets the parts recorded in it before. Nothing while no assistive
/// tool is listening.
void notePaintedCell(const QPainter &painter, const QRectF &rect, const QString &name);

/// Marks a view that stays shown but is placed where it is never seen (a list's spare rows:
/// showing a widget again costs a round trip to the X server for the pointer, so they are moved
/// away instead of hidden). Assistive tools see a marked view, and all it holds, as hidden.
void setOutOfSight(QWidget *view, bool outOfSight);

/// Whether painted texts are being recorded.
[[nodiscard]] bool isRecording();

} // namespace ui::accessibility
