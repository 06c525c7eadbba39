#pragma once

#include <functional>

class QWidget;

namespace zeph {

class AreaBloc;

/// What the members and bans feature puts into the area settings: the "成员" and "封禁"
/// pages and the "删除域" action. An empty slot shows a page (or a notice) saying that the
/// part is not open yet; `installed()` is the process's set, filled by the start-up code.
struct AreaSettingSlots {
    /// The page of "成员" or "封禁", made when chosen and deleted when another is; it makes
    /// and closes its own holders.
    using Page = std::function<QWidget *(AreaBloc &area)>;
    Page memberPage;
    Page bannedPage;
    /// Opens the deletion dialog over `context`.
    std::function<void(QWidget *context, AreaBloc &area)> deleteArea;

    [[nodiscard]] static AreaSettingSlots &installed()
    {
        static AreaSettingSlots filled;
        return filled;
    }
};

} // namespace zeph
