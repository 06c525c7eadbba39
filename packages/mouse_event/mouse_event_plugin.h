#pragma once

#include "input_hook/event_channel.h"
#include "mouse_event/mouse_event.h"

#include <QString>

#include <functional>

namespace mouse_event {

/// The application end of the global mouse hook, process-wide: one listener at a time on
/// "mouse_event/event", every decoded event (moves included) handed to it. No held-button
/// state. UI thread only.
class MouseEventPlugin {
public:
    using Callback = std::function<void(const MouseEvent &event)>;
    using ErrorCallback = std::function<void(const QString &message)>;

    /// Listens on the process's mouse channel, replacing any earlier listen. An error event
    /// ends the listening (then `onError` runs); malformed lists are dropped.
    static void startListening(Callback callback, ErrorCallback onError = {});
    static void cancelListening();
    [[nodiscard]] static bool isListening();

    /// Test-only: cancels any listen and starts the counter again.
    static void resetForTest();

private:
    static void listen(input_hook::EventChannel &channel, Callback callback, ErrorCallback onError);
};

} // namespace mouse_event
