#include "select/context_menu_second_level_list.h"

#include "select/context_menu_action_list.h"

namespace select_ui {

ContextMenuSecondLevelList::ContextMenuSecondLevelList(ContextMenuMixin *mixin, std::vector<ContextMenuAction> children,
                                                       qreal maxHeight, QWidget *parent)
    : QWidget(parent), m_mixin(mixin)
{
    setObjectName(QStringLiteral("context_menu_second_level"));
    QList<ContextMenuItemRow *> rows;
    for (const auto &entry : ContextMenuActionList::renderItem(children)) {
        ContextMenuRowCallbacks callbacks{
            .onHover = [this](QWidget *, const ContextMenuAction &e) { m_mixin->onHoverL2(e); },
            .onExit = [this](const ContextMenuAction &e, qreal) { m_mixin->onExitL2(e); },
            .onTapDown = [this](const ContextMenuAction &e) { m_mixin->onTapDown(e); },
            .onTapUp = [this](const ContextMenuAction &e, QPoint p) { m_mixin->onTapUp(e, p); },
        };
        rows.append(new ContextMenuItemRow(entry, false, 38, ContextMenuMixin::kSecondLevelMaxWidth, callbacks));
    }
    m_list = new ContextMenuItemList(rows,
                                     ContextMenuItemList::Limits{.minWidth = 180,
                                                                 .maxWidth = ContextMenuMixin::kSecondLevelMaxWidth,
                                                                 .minHeight = 34,
                                                                 .maxHeight = maxHeight},
                                     false, this);
    const QSize size = m_list->sizeHint();
    m_list->setGeometry(0, 0, size.width(), size.height());
    resize(size);
    connect(mixin, &ContextMenuMixin::secondLevelHoverStateChanged, this, &ContextMenuSecondLevelList::updateRowStates);
    updateRowStates();
}

QList<ContextMenuItemRow *> ContextMenuSecondLevelList::rows() const
{
    return m_list->rows();
}

void ContextMenuSecondLevelList::updateRowStates()
{
    const auto state = m_mixin->secondLevelHoverState();
    for (auto *row : rows()) {
        const bool about = state && state->entry == row->entry().id;
        row->setState(about && state->isHovering, about && state->isPressing);
    }
}

} // namespace select_ui
