#pragma once

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"

#include <QWidget>
#include <QLabel>

namespace zeph::chat_page_parts {

inline constexpr int kSendBarHeight = 56;

// Stand-ins until the chat header, welcome page and send bar are built.
inline QLabel *standIn(const QString &text, int height, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color:%1;background:%2;").arg(app_theme::cssColour(app_theme::AppColors::slateMuted), app_theme::cssColour(app_theme::AppColors::slateSurface)));
    if (height > 0) {
        label->setFixedHeight(height);
    }
    return label;
}

} // namespace zeph::chat_page_parts
