#pragma once

#include "uikit/text_and_icons/fixed_icon.h"

namespace ui {

/// The radio picture in its own colours; pressed shows the file's pressed variant. The menu row
/// around it handles clicks.
class RadioToggleIcon : public FixedIcon {
    Q_OBJECT
public:
    RadioToggleIcon(bool checked, bool pressed, QWidget *parent = nullptr);

    void setState(bool checked, bool pressed);
    [[nodiscard]] static FixedIconProps propsFor(bool checked, bool pressed);
};

} // namespace ui
