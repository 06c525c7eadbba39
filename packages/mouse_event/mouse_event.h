#pragma once

#include <QVariant>

#include <optional>

namespace mouse_event {

/// The kind of a hooked mouse message, as the event list's first item gives it.
enum class MouseEventMsg {
    WM_MOUSEMOVE,
    WM_LBUTTONDOWN,
    WM_LBUTTONUP,
    WM_MBUTTONDOWN,
    WM_MBUTTONUP,
    WM_RBUTTONDOWN,
    WM_RBUTTONUP,
    WM_MOUSEWHEEL,
    WM_XBUTTONDOWN,
    WM_XBUTTONUP,
    WM_UNKNOWN,
};

/// One decoded mouse event.
struct MouseEvent {
    MouseEventMsg mouseMsg = MouseEventMsg::WM_UNKNOWN;
    /// For the extra buttons the high word names the button (0x10000 first, 0x20000 second).
    int mouseData = 0;
    int x = 0;
    int y = 0;

    /// Decodes [message, mouse data, three further integers, x, y]; nothing for a list shorter
    /// than seven items or one holding non-integers.
    [[nodiscard]] static std::optional<MouseEvent> fromList(const QVariant &event);

    friend bool operator==(const MouseEvent &, const MouseEvent &) = default;
};

} // namespace mouse_event
