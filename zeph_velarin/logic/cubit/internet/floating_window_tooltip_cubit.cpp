#include "logic/cubit/internet/floating_window_tooltip_cubit.h"

namespace zeph {

FloatingWindowTooltipCubit::FloatingWindowTooltipCubit(QObject *parent)
    : Cubit(FloatingWindowTooltipCubitState{}, parent)
{
}

void FloatingWindowTooltipCubit::showToolTip(std::optional<QPoint> offset, std::optional<QString> currentUid)
{
    FloatingWindowTooltipCubitState next = state();
    next.visible = true;
    if (offset) {
        next.offset = *offset;
    }
    if (currentUid) {
        next.currentUid = *currentUid;
    }
    emitState(next);
}

void FloatingWindowTooltipCubit::dismissToolTip()
{
    FloatingWindowTooltipCubitState next = state();
    next.visible = false;
    emitState(next);
}

} // namespace zeph
