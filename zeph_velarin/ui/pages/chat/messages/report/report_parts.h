#pragma once

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"

#include <QWidget>
#include <QLabel>

namespace zeph::report_parts {

inline constexpr int kDialogWidth = 350;
inline constexpr qreal kChipWidth = 72.5;
inline constexpr int kChipHeight = 36;
inline constexpr QRgb kText = app_theme::AppColors::textStandard;
inline constexpr QRgb kDim = app_theme::AppColors::textSecondary;

inline QFont fontOf(int size, int weight = 400)
{
    return app_theme::AppTextStyle::of(size, weight, kText).font();
}

inline QLabel *textLabel(const QString &text, int size, int weight, QRgb color, int left, int height, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(fontOf(size, weight));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(app_theme::cssColour(color)));
    label->setContentsMargins(left, 0, 0, 0);
    label->setFixedHeight(height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace zeph::report_parts
