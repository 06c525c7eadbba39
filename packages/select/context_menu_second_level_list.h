#pragma once

#include "select/context_menu_item_row.h"
#include "select/context_menu_mixin.h"

namespace select_ui {

/// The second-level panel beside its parent entry; no animation, no outside-press layer.
class ContextMenuSecondLevelList : public QWidget {
    Q_OBJECT
public:
    ContextMenuSecondLevelList(ContextMenuMixin *mixin, std::vector<ContextMenuAction> children, qreal maxHeight,
                               QWidget *parent = nullptr);

    [[nodiscard]] ContextMenuItemList *list() const { return m_list; }
    [[nodiscard]] QList<ContextMenuItemRow *> rows() const;

private:
    void updateRowStates();
    ContextMenuMixin *m_mixin;
    ContextMenuItemList *m_list = nullptr;
};

} // namespace select_ui
