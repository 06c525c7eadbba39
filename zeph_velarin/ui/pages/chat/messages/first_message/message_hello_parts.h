#pragma once

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"

#include <QLabel>

namespace zeph::message_hello_parts {

using app_theme::AppColors;

inline QLabel *label(const QString &text, int px, int weight, QRgb color)
{
    auto *l = new QLabel(text);
    QFont font = l->font();
    font.setPixelSize(px);
    font.setWeight(QFont::Weight(weight));
    l->setFont(font);
    // A style sheet, so the application's palette does not win over the half-transparent texts.
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(app_theme::cssColour(color)));
    return l;
}

} // namespace zeph::message_hello_parts
