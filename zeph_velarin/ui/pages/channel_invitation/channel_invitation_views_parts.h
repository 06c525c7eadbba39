#pragma once

#include "app_theme/app_colors.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QWidget>

namespace zeph::channel_invitation_views_parts {

// The sizes and labels the invitation views share.

inline constexpr int kDialogWidth = 350;

inline ui::FixedText *oneLine(const QString &text, const app_theme::AppTextStyle &style, QWidget *parent)
{
    ui::FixedTextProps props;
    props.text = text;
    props.style = style;
    props.maxLines = 1;
    props.ellipsis = true;
    auto *label = new ui::FixedText(props, parent);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace zeph::channel_invitation_views_parts
