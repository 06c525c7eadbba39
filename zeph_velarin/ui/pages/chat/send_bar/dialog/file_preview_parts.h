#pragma once

#include "app_theme/app_text_style.h"

#include <QString>
#include <QLabel>

namespace zeph::file_preview_parts {

using app_theme::AppTextStyle;

inline QLabel *textLabel(const QString &text, const AppTextStyle &style)
{
    auto *label = new QLabel(text);
    label->setFont(style.font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.color);
    label->setPalette(palette);
    return label;
}

} // namespace zeph::file_preview_parts
