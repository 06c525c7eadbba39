#pragma once

#include <optional>

namespace platform {

/// The keyboard's caps-lock indicator now; none when the application does not run on X11
/// (other platforms give no indicator to read).
[[nodiscard]] std::optional<bool> readCapsLockIndicator();

} // namespace platform
