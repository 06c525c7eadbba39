#pragma once
// The text style and row layout the small rows of the login pages share.

#include "app_theme/app_text_style.h"

#include <QHBoxLayout>
#include <QWidget>

namespace zeph::login_row_parts {

inline app_theme::AppTextStyle small(QRgb colour) { return app_theme::AppTextStyle::of(12, 400, colour); }

inline QHBoxLayout *rowLayout(QWidget *widget, int spacing = 0)
{
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace zeph::login_row_parts
