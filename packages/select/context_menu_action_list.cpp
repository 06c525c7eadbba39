#include "select/context_menu_action_list.h"

namespace select_ui {

std::vector<ContextMenuAction> ContextMenuActionList::renderItem(const std::vector<ContextMenuAction> &list)
{
    std::vector<ContextMenuAction> drawn;
    for (const auto &entry : list) {
        if (entry.isDivider && (drawn.empty() || drawn.back().isDivider)) {
            continue;
        }
        drawn.push_back(entry);
    }
    if (!drawn.empty() && drawn.back().isDivider) {
        drawn.pop_back();
    }
    return drawn;
}

std::vector<ContextMenuAction> ContextMenuActionList::filtered(const std::vector<ContextMenuAction> &list,
                                                               const QString &filter)
{
    std::vector<ContextMenuAction> kept;
    for (auto &entry : renderItem(list)) {
        if (entry.name.contains(filter)) {
            kept.push_back(std::move(entry));
        }
    }
    return kept;
}

qreal ContextMenuActionList::sumHeight(const std::vector<ContextMenuAction> &list, const QString &filter)
{
    qreal sum = 0;
    for (const auto &entry : filtered(list, filter)) {
        sum += entry.height;
    }
    return sum;
}

} // namespace select_ui
