#pragma once

#include "input_hook/method_channel.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace input_hook {

/// The one table from a physical key (Linux input key code, as the kernel numbers it) to the
/// Windows virtual-key code a US keyboard gives for it, left and right modifiers apart. Codes
/// go by physical key so that stored hotkeys mean the same keys whatever layout is active.
/// The key-name maps the keyboard plug-in answers come from the same rows.
class VirtualKeyTable {
public:
    /// The virtual-key code of a Linux key code; nothing for keys without one.
    [[nodiscard]] static std::optional<int> virtualKeyOf(int linuxKeyCode);
    /// The names of a virtual-key code, display name first; empty when the table has none.
    [[nodiscard]] static QStringList namesOf(int virtualKey);
    /// Name to virtual-key code, every name of every key.
    [[nodiscard]] static ChannelMap nameToCode();
    /// Virtual-key code to its names (a list of texts), display name first.
    [[nodiscard]] static ChannelMap codeToNames();
};

} // namespace input_hook
