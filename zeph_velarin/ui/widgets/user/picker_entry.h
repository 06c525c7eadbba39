#pragma once

#include "uikit/overlay/overlay_host.h"
#include "uikit/overlay/transparent_pointer_mask_layer.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace zeph::picker_parts {

// Takes a picker's card off its overlay and drops the mask that closes it on an outside press.
inline void removeEntry(QPointer<QWidget> &entry, std::unique_ptr<ui::TransparentPointerMaskLayer> &mask)
{
    if (mask) {
        // The mask may be reporting the press that closes the picker: let it finish first.
        mask.release()->deleteLater();
    }
    if (entry) {
        QWidget *widget = entry.data();
        entry.clear();
        if (auto *overlay = ui::OverlayHost::of(widget)) {
            overlay->remove(widget);
        }
    }
}

} // namespace zeph::picker_parts
