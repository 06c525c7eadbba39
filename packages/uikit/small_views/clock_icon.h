#pragma once

#include "uikit/text_and_icons/fixed_icon.h"

namespace ui {

/// The slow-mode clock, grey at its own size.
class ClockIcon : public FixedIcon {
    Q_OBJECT
public:
    explicit ClockIcon(QWidget *parent = nullptr);
};

} // namespace ui
