#include "ui/widgets/overlay_popup/overlay_popup_close_checks.h"

#include "ui/widgets/overlay_popup/overlay_popup_mixin.h"

#include "support/async_test.h"

#include <QTimer>

namespace zeph {

bool closeChecksPass(OverlayPopupMixin &popup, int count)
{
    auto *timer = popup.findChild<QTimer *>();
    if (timer == nullptr) {
        return false;
    }
    int ticks = 0;
    QObject context;
    QObject::connect(timer, &QTimer::timeout, &context, [&ticks] { ++ticks; });
    return test_support::waitFor([&] { return ticks >= count || !timer->isActive(); }) && ticks >= count;
}

} // namespace zeph
