#pragma once

#include "select/context_menu_action.h"

namespace select_ui {

/// The list operations that decide which entries a menu draws and how high it is.
class ContextMenuActionList {
public:
    /// The entries to draw: separators never come first, last or twice in a row.
    [[nodiscard]] static std::vector<ContextMenuAction> renderItem(const std::vector<ContextMenuAction> &list);
    /// Height sum of the drawn entries whose name contains `filter`.
    [[nodiscard]] static qreal sumHeight(const std::vector<ContextMenuAction> &list, const QString &filter = {});
    /// The drawn entries whose name contains `filter`.
    [[nodiscard]] static std::vector<ContextMenuAction> filtered(const std::vector<ContextMenuAction> &list,
                                                                 const QString &filter);
};

} // namespace select_ui
