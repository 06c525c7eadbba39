#pragma once

#include <QWidget>

namespace zeph {

class MainHolderSlots;
class MainWindowPages;

class MainBlocsProvider;
struct ViewSources;

/// Fills the main tree's rewards row and shows the rewards page for "/setting/invite" among the
/// main window's pages (until the settings pages host it).
void installInvitationRewards(MainHolderSlots &holderSlots, MainWindowPages &pages, const ViewSources &views);

/// Whether the tree has the rewards holder (the app bar takes no empty button).
[[nodiscard]] bool hasInvitationRewards(MainBlocsProvider &provider);

/// The app bar's "邀请有礼" button and the guide's prompt card for the main window; null while
/// the tree has no rewards holder.
[[nodiscard]] QWidget *buildInvitationRewardsButton(MainBlocsProvider &provider);
[[nodiscard]] QWidget *buildInvitationRewardsPrompt(MainBlocsProvider &provider);

} // namespace zeph
