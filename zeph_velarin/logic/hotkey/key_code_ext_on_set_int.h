#pragma once

#include "data/data/account/hotkey_setting_data_provider.h"

#include <QString>

namespace zeph {

/// Values derived from a hotkey's set of codes.
struct KeyCodeExtOnSetInt {
    [[nodiscard]] static bool hasKeyboard(const HotkeyKeys &codes);
    [[nodiscard]] static bool hasMouse(const HotkeyKeys &codes);
    [[nodiscard]] static int keyboardKeyCount(const HotkeyKeys &codes);
    /// More than three keyboard keys: a recording ends there, so a hotkey has at most four keys.
    [[nodiscard]] static bool shouldEneRecord(const HotkeyKeys &codes) { return keyboardKeyCount(codes) > 3; }
    /// The names joined by "+", "未设置" for the empty set.
    [[nodiscard]] static QString keyCodeNames(const HotkeyKeys &codes);
};

} // namespace zeph
