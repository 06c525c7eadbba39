#pragma once

#include <functional>

class QWidget;

namespace zeph {

class AreaBloc;
class MainBlocsProvider;

/// What the members and bans feature puts into the area settings: the "成员" and "封禁"
/// pages and the "删除域" action. An empty slot shows a page (or a notice) saying that the
/// part is not open yet. `tree`: the main window's holder tree the settings sit in (null
/// outside one).
struct AreaSettingSlots {
    /// The page of "成员" or "封禁", made when chosen and deleted when another is; it makes
    /// and closes its own holders.
    using Page = std::function<QWidget *(AreaBloc &area, MainBlocsProvider *tree)>;
    Page memberPage;
    Page bannedPage;
    /// Opens the deletion dialog over `context`.
    std::function<void(QWidget *context, AreaBloc &area, MainBlocsProvider *tree)> deleteArea;
};

} // namespace zeph
