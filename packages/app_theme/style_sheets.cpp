#include "app_theme/style_sheets.h"

#include <QColor>

namespace app_theme {

QString cssColour(QRgb colour)
{
    return QColor::fromRgba(colour).name(QColor::HexArgb);
}

QString scrollBarStyleSheet(const ScrollBarTheme &bar)
{
    const auto px = [](qreal value) { return QString::number(value); };
    return QStringLiteral("QScrollBar:vertical { width: %1px; background: %2; margin: %3px 0 %3px 0; }"
                          " QScrollBar::handle:vertical { background: %4; border-radius: %5px; min-height: %6px; }"
                          " QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                          " QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
        .arg(px(bar.thickness), bar.trackVisible ? cssColour(bar.trackColor.rgba()) : QStringLiteral("transparent"),
             px(bar.endMargin), cssColour(bar.thumbColor.rgba()), px(bar.radius), px(bar.minThumbLength));
}

QString scrollAreaStyleSheet(const ScrollBarTheme &bar)
{
    return QStringLiteral("QScrollArea { background: transparent; }"
                          " QScrollArea > QWidget > QWidget { background: transparent; } ")
        + scrollBarStyleSheet(bar);
}

} // namespace app_theme
