#pragma once

#include <functional>

namespace zeph {

class MainHolderSlots;

class MainBlocsProvider;
class PlayStateDataProvider;
class SettingsProvider;
enum class SelectSetting;

/// Fills the main tree's user, setting and change-log rows and the main window's settings page.
/// `signOut` clears the area holders and ends the session with the server's sign-out; it runs
/// after the user confirmed "退出登录".
void installSettings(MainHolderSlots &holderSlots, SettingsProvider &settings, PlayStateDataProvider &games, std::function<void()> signOut);

/// Opens the settings of `tree`'s window at `page`, as the own avatar does for the account page:
/// the account and membership pages fetch the user first.
void openSettingsAt(MainBlocsProvider &tree, SelectSetting page);

} // namespace zeph
