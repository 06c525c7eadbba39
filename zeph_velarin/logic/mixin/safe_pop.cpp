#include "logic/mixin/safe_pop.h"

#include "uikit/dialogs/dialog_route.h"
#include "uikit/overlay/overlay_host.h"

#include <QWidget>

namespace zeph {

bool safePop(QWidget *context, const QVariant &result)
{
    if (context == nullptr || context->window() == nullptr) {
        return false;
    }
    ui::OverlayHost *overlay = ui::OverlayHost::of(context);
    if (overlay == nullptr) {
        return false;
    }
    const QList<QWidget *> entries = overlay->entries();
    // Entries are in insertion order: the last open route is the one on top.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        auto *route = qobject_cast<ui::DialogRoute *>(*it);
        if (route != nullptr && route->isOpen()) {
            route->pop(result);
            return true;
        }
    }
    return false;
}

} // namespace zeph
