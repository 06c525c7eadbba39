#pragma once

#include <functional>

namespace zeph {

class LayeredCardDataSource;
class MainBlocsProvider;
class MainHolderSlots;
class MainWindowPages;
class PlayStateDataProvider;
class SettingsProvider;
enum class SelectSetting;

/// Fills the main tree's user, setting and change-log rows of `holderSlots` and the main window's
/// settings page of `pages`; while the window's user holder lives, `cards` serves own cards from it.
/// `signOut` clears the area holders and ends the session with the server's sign-out; it runs
/// after the user confirmed "退出登录".
void installSettings(MainHolderSlots &holderSlots, MainWindowPages &pages, SettingsProvider &settings,
                     PlayStateDataProvider &games, LayeredCardDataSource &cards, std::function<void()> signOut);

/// Opens the settings of `tree`'s window at `page`, as the own avatar does for the account page:
/// the account and membership pages fetch the user first.
void openSettingsAt(MainBlocsProvider &tree, SelectSetting page);

} // namespace zeph
