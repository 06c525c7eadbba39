#pragma once

#include "app_theme/app_text_style.h"
#include "uikit/text_and_icons/fixed_text.h"

namespace zeph::agora_layer_parts {

// The centred line the local and remote share layers show while their picture is not there.
inline ui::FixedText *centredText(const QString &text, int size, int weight, QRgb colour, QWidget *parent)
{
    ui::FixedTextProps props;
    props.text = text;
    props.style = app_theme::AppTextStyle::of(size, weight, colour);
    props.alignment = Qt::AlignCenter;
    props.centred = true;
    return new ui::FixedText(props, parent);
}

} // namespace zeph::agora_layer_parts
