#pragma once

#include <functional>

namespace zeph {

class PlayStateDataProvider;
class SettingsProvider;

/// Fills the main tree's user, setting and change-log rows and the main window's settings page.
/// `signOut` clears the area holders and ends the session with the server's sign-out; it runs
/// after the user confirmed "退出登录".
void installSettings(SettingsProvider &settings, PlayStateDataProvider &games, std::function<void()> signOut);

} // namespace zeph
