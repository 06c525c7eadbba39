#pragma once

#include "bloc/cubit.h"

#include <QtGlobal>

#include <functional>

namespace zeph {

/// Times (microseconds since the epoch) of the last focus requests; the view owning a target
/// takes the focus when its field changes.
struct AppFocusState {
    qint64 requestSendBarTextFieldFocusTime = 0;
    qint64 requestSendBarTextFieldExpandedFocusTime = 0;
    qint64 requestMessageListSelectionAreaFocusTime = 0;
    friend bool operator==(const AppFocusState &, const AppFocusState &) = default;
};

/// How any view asks the message composer or the message list to take the keyboard focus.
class AppFocusCubit final : public bloc::Cubit<AppFocusState> {
public:
    using Clock = std::function<qint64()>;

    /// `clock` gives microseconds since the epoch (the system clock unless given).
    explicit AppFocusCubit(QObject *parent = nullptr, Clock clock = {});

    void requestSendBarTextFieldFocus(bool includeExpanded = true);
    void requestSendBarTextFieldExpandedFocus();
    void requestMessageListSelectionAreaFocus();

private:
    /// The current time, strictly after the last one handed out, so that two requests in a
    /// row are always two states.
    qint64 nextTime();
    Clock m_clock;
    qint64 m_lastTime = 0;
};

} // namespace zeph
