#pragma once

#include "uikit/text_and_icons/fixed_icon.h"
#include "app_theme/app_colors.h"

namespace ui {

/// The toolkit's hint mark "assets/vectors/hint.svg" at its own size, tinted with a colour.
class HintIcon : public FixedIcon {
    Q_OBJECT
public:
    explicit HintIcon(QColor color = QColor::fromRgba(app_theme::AppColors::textSecondary), QWidget *parent = nullptr);
};

} // namespace ui
