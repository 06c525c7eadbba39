#pragma once

#include "ui/text_and_icons/fixed_icon.h"

namespace ui {

/// The toolkit's hint mark "assets/vectors/hint.svg" at its own size, tinted with a colour.
class HintIcon : public FixedIcon {
    Q_OBJECT
public:
    explicit HintIcon(QColor color = QColor::fromRgba(0x80FFFFFF), QWidget *parent = nullptr);
};

} // namespace ui
