#pragma once

#include "data/models/discover_list_item.h"
#include "select/context_menu_action.h"
#include "ui/pages/area/menus/area_menu_entries.h"
#include "ui/pages/discover/discover_actions.h"

#include <functional>
#include <vector>

namespace zeph {

/// The menu of a discovery cell: "复制域ID" always; for a joined area the shared invitation
/// entry and a divider, then for one the user may leave a second divider and the shared leave
/// entry; "加入域" for an area not joined. The shared entries report to `sink`; "复制域ID" copies
/// the code (nothing for an empty one) and "加入域" calls `join`.
[[nodiscard]] std::vector<select_ui::ContextMenuAction> discoverMenuEntries(const DiscoverListItem &entry,
                                                                             const DiscoverMembership &membership,
                                                                             const MenuSink &sink,
                                                                             std::function<void()> join);

/// Copies an area's code with the outcome as a toast; an empty code copies and shows nothing.
void copyDiscoverCode(const QString &code);

} // namespace zeph
