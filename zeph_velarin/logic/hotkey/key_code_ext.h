#pragma once

#include <QString>

#include <optional>

namespace zeph {

/// Values derived from one hotkey code: 0 or more is a virtual-key code, a negative code a
/// mouse button.
struct KeyCodeExt {
    [[nodiscard]] static bool isKeyboard(int code) { return code >= 0; }
    /// The display name: fixed names for modifiers and punctuation, then the key-name table,
    /// then the decimal code; mouse buttons "mouse 0" … "mouse 4 ".
    [[nodiscard]] static QString keyCodeName(int code);
    /// The first name the key-name table gives, if loaded and known.
    [[nodiscard]] static std::optional<QString> virtualKeyName(int code);
};

} // namespace zeph
