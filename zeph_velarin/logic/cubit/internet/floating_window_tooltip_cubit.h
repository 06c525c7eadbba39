#pragma once

#include "bloc/cubit.h"

#include <QPoint>
#include <QString>

#include <optional>

namespace zeph {

struct FloatingWindowTooltipCubitState {
    bool visible = false;
    /// Where the tooltip points, in window coordinates.
    QPoint offset;
    /// The member the tooltip is about.
    QString currentUid;
    friend bool operator==(const FloatingWindowTooltipCubitState &, const FloatingWindowTooltipCubitState &) = default;
};

/// The tooltip of the floating voice window: shown when the mouse enters a member cell (its top
/// centre and the member), hidden when it leaves.
class FloatingWindowTooltipCubit final : public bloc::Cubit<FloatingWindowTooltipCubitState> {
public:
    explicit FloatingWindowTooltipCubit(QObject *parent = nullptr);

    /// A missing argument keeps the current value.
    void showToolTip(std::optional<QPoint> offset = std::nullopt, std::optional<QString> currentUid = std::nullopt);
    /// Hides the tooltip, keeping the point and the member.
    void dismissToolTip();
};

} // namespace zeph
