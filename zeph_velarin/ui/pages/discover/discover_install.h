#pragma once

#include "ui/pages/discover/discover_tree_actions.h"

namespace zeph {

class ImageSource;
class MainWindowPages;

/// Puts the discovery page into the main window's pages; its pictures come from `images` (it
/// outlives the pages). `showCreateAreaDialog` opens the
/// create-area dialog with its templates over the given widget for the page's holder tree (the
/// create flow of the joined areas supplies it); without one, "创建" says "创建域暂未开放".
void installDiscoverPage(MainWindowPages &pages, ImageSource &images, DiscoverTreeActions::CreateArea showCreateAreaDialog = {});

} // namespace zeph
