#pragma once

#include <QString>

namespace gallery {

/// The window forms: the login-sized window, the main frame with rounded and square corners,
/// the floating voice window, and the tray menus of the sign-in and main windows.
bool mainWindowSheet(const QString &out);

} // namespace gallery
