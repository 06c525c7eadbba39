#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace keyboard_event {

/// The kind of a hooked keyboard message, as the event list's first item gives it.
enum class KeyEventMsg { WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_UNKNOW };

/// One decoded keyboard event.
struct KeyEvent {
    KeyEventMsg keyMsg = KeyEventMsg::WM_UNKNOW;
    int vkCode = 0;
    /// The hook's flag bits; 0x80 means the key is being released.
    int flags = 0;

    /// Decodes [message, virtual-key code, scan code, flags, x, y]; nothing for a list shorter
    /// than six items or one holding non-integers.
    [[nodiscard]] static std::optional<KeyEvent> fromList(const QVariant &event);

    [[nodiscard]] bool isReleased() const { return (flags & 0x80) != 0; }
    [[nodiscard]] bool isKeyUP() const
    {
        return keyMsg == KeyEventMsg::WM_KEYUP || keyMsg == KeyEventMsg::WM_SYSKEYUP || isReleased();
    }
    [[nodiscard]] bool isKeyDown() const { return !isKeyUP(); }

    /// "KeyEvent 10000000 ↑F2": for debugging by hand only, never for a log (it is the user's typing).
    [[nodiscard]] QString toString() const;
    /// The low eight bits as eight binary digits, most significant first.
    [[nodiscard]] static QString toBinary(int flags);

    friend bool operator==(const KeyEvent &, const KeyEvent &) = default;
};

} // namespace keyboard_event
