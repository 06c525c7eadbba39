#pragma once

#include "uikit/text_and_icons/fixed_icon.h"

namespace ui {

/// The chevron of a channel group row: down when expanded, right when collapsed.
class ExpandedIcon : public FixedIcon {
    Q_OBJECT
public:
    ExpandedIcon(bool expanded, bool dimmed, bool hovering, QWidget *parent = nullptr);

    void setState(bool expanded, bool dimmed, bool hovering);
    [[nodiscard]] static QColor colorFor(bool expanded, bool dimmed, bool hovering);
    [[nodiscard]] static FixedIconProps propsFor(bool expanded, bool dimmed, bool hovering);
};

} // namespace ui
