#pragma once

#include "ui/widgets/overlay_popup/overlay_popup_mixin.h"

namespace zeph {

/// The send bar's add-on popup: the hover popup in its lifted form, its bottom 10 px above the
/// button's top and kept whole inside the window.
class HoveringPopup final : public OverlayPopupMixin {
    Q_OBJECT
public:
    explicit HoveringPopup(QWidget *button)
        : OverlayPopupMixin(button, Placement::aboveLifted, QStringLiteral("SendBarAddonPopup"))
    {
    }
};

} // namespace zeph
