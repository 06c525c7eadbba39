#pragma once

#include "mouse_event/mouse_event.h"

namespace mouse_event {

/// Values derived from a `MouseEvent`; buttons get negative key codes so they can share one
/// set with keyboard virtual-key codes.
struct MouseEventExt {
    static constexpr int kLeftButton = -10;
    static constexpr int kMiddleButton = -20;
    static constexpr int kRightButton = -30;
    static constexpr int kFirstExtraButton = -42;
    static constexpr int kSecondExtraButton = -41;
    static constexpr int kNotAButton = -1;

    [[nodiscard]] static bool isLeftButton(const MouseEvent &event);
    [[nodiscard]] static bool isMiddleButton(const MouseEvent &event);
    [[nodiscard]] static bool isRightButton(const MouseEvent &event);
    [[nodiscard]] static bool isExtraButton(const MouseEvent &event);
    /// -10, -20, -30, -42, -41 by button; -1 for anything else.
    [[nodiscard]] static int keyCode(const MouseEvent &event);
    [[nodiscard]] static int xButtonOffset(const MouseEvent &event);
    /// A button press or release of a known button (not a move, the wheel or an unknown message).
    [[nodiscard]] static bool isSupport(const MouseEvent &event);
    [[nodiscard]] static bool isKeyDown(const MouseEvent &event);
    [[nodiscard]] static bool isKeyUp(const MouseEvent &event);
};

} // namespace mouse_event
