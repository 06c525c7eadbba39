#pragma once

#include <QRgb>
#include <QString>

class QLabel;
class QWidget;

namespace ui {

/// A plain label in one pixel size, weight and colour (the palette's window text), for the many
/// one-line texts that need no view of their own.
[[nodiscard]] QLabel *styledLabel(const QString &text, int pixelSize, QRgb color, int weight = 400,
                                  QWidget *parent = nullptr);

} // namespace ui
