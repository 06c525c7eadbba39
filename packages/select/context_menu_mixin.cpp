#include "select/context_menu_mixin.h"

#include "select/context_menu_action_list.h"
#include "select/context_main_widget.h"
#include "select/context_menu_second_level_list.h"
#include "uikit/overlay/build_context_ext.h"
#include "uikit/overlay/overlay_host.h"

#include <QTimer>

namespace select_ui {

namespace {

constexpr qreal kEdgeSpace = 8;
constexpr qreal kSecondLevelGap = 2;

} // namespace

void ContextMenuShowFlag::setValue(bool value)
{
    if (value == m_value) {
        return;
    }
    m_value = value;
    emit changed(value);
}

ContextMenuShowFlag &isContextMenuShow()
{
    static ContextMenuShowFlag flag;
    return flag;
}

ContextMenuMixin::ContextMenuMixin(QWidget *view) : QObject(view), m_view(view) {}

ContextMainWidget *ContextMenuMixin::firstLevel() const
{
    return m_firstLevel;
}

ContextMenuSecondLevelList *ContextMenuMixin::secondLevel() const
{
    return m_secondLevel;
}

ContextMenuMixin::~ContextMenuMixin()
{
    dismissMenu();
}

FirstLevelPlacement ContextMenuMixin::placeFirstLevel(QSizeF window, QPointF offset, qreal menuWidth, qreal height,
                                                      PopMode mode)
{
    FirstLevelPlacement placement;
    placement.left = offset.x() + 3;
    placement.rightSpace = window.width() - placement.left - menuWidth;
    if (placement.rightSpace < kEdgeSpace) {
        placement.left = window.width() - menuWidth - kEdgeSpace;
        placement.rightSpace = kEdgeSpace;
    }
    qreal top = offset.y() - 4;
    placement.bottomSpace = window.height() - top - height;
    placement.top = top;
    if (placement.bottomSpace < kEdgeSpace) {
        if (mode == PopMode::offsetMode) {
            top = window.height() - height - 16;
            placement.bottomSpace = 16;
            placement.top = top;
        } else {
            placement.top.reset();
        }
    }
    placement.computedTop = top;
    return placement;
}

SecondLevelPlacement ContextMenuMixin::placeSecondLevel(QSizeF window, qreal rightSpace, qreal firstLevelTop,
                                                        QPointF entryTopLeft, QSizeF entrySize, qreal entryOffset,
                                                        qreal childrenHeight, qreal maxHeight, qreal panelWidth)
{
    SecondLevelPlacement placement;
    placement.height = qMin(childrenHeight + 4, maxHeight);
    placement.opensRight = rightSpace >= kSecondLevelMaxWidth;
    const qreal x = placement.opensRight ? entryTopLeft.x() + entrySize.width() + kSecondLevelGap
                                         : entryTopLeft.x() - kSecondLevelGap - panelWidth;
    const qreal below = window.height() - firstLevelTop - entryOffset;
    const qreal dy = placement.height <= below ? 5 : below - placement.height - 20;
    placement.topLeft = QPointF(x, entryTopLeft.y() + dy);
    return placement;
}

QString ContextMenuMixin::filterText() const
{
    return m_options.filterL1 ? m_options.filterL1->value() : QString();
}

FirstLevelPlacement ContextMenuMixin::computeFirstLevelPlacement()
{
    const QSizeF window = m_view ? ui::BuildContextExt::globalSize(m_view) : QSizeF();
    qreal height = ContextMenuActionList::sumHeight(m_allActions, filterText()) + 4;
    if (m_options.maxHeight) {
        height = qMin(height, *m_options.maxHeight);
    }
    const auto placement = placeFirstLevel(window, m_offset, m_options.menuWidth, height, m_options.popMode);
    m_rightSpace = placement.rightSpace;
    m_bottomSpace = placement.bottomSpace;
    m_firstLevelTop = placement.computedTop;
    return placement;
}

void ContextMenuMixin::showContextMenu(QPointF offset, std::vector<ContextMenuAction> actions, ContextMenuOptions options)
{
    m_pendingActions = 0;
    m_allActions = std::move(actions);
    emit allActionsChanged();
    if (!m_view || !m_view->isVisible()) {
        return;
    }
    isContextMenuShow().setValue(true);
    std::vector<ContextMenuAction> visible;
    for (const auto &entry : m_allActions) {
        if (entry.isVisible()) {
            visible.push_back(entry);
        }
    }
    if (visible.empty()) {
        return;
    }
    m_allActions = std::move(visible);
    if (m_firstLevel) {
        emit allActionsChanged(); // the open panel shows the new list at its old place
        return;
    }
    if (ContextMenuActionList::renderItem(m_allActions).empty()) {
        return;
    }
    m_offset = offset;
    m_options = std::move(options);
    QWidget *window = m_view->window();
    auto *panel = new ContextMainWidget(this, window);
    m_firstLevel = panel;
    panel->setPlacement(computeFirstLevelPlacement());
    ui::OverlayHost::of(window)->insert(panel);
    panel->rebuild();
}

void ContextMenuMixin::setAllActions(std::vector<ContextMenuAction> actions)
{
    const quint64 ticket = ++m_pendingActions;
    auto shared = std::make_shared<std::vector<ContextMenuAction>>(std::move(actions));
    QTimer::singleShot(0, this, [this, ticket, shared] {
        if (ticket != m_pendingActions) {
            return;
        }
        m_allActions = std::move(*shared);
        emit allActionsChanged();
    });
}

void ContextMenuMixin::dismissMenu()
{
    isContextMenuShow().setValue(false);
    if (m_firstLevel) {
        QPointer<ContextMainWidget> panel = m_firstLevel;
        m_firstLevel.clear();
        if (auto *overlay = qobject_cast<ui::OverlayHost *>(panel->parentWidget())) {
            overlay->remove(panel);
        } else {
            panel->deleteLater();
        }
    }
    dismissSecondLevel();
    emit menuDismissed();
}

void ContextMenuMixin::dismissSecondLevel()
{
    if (!m_secondLevel) {
        return;
    }
    QPointer<ContextMenuSecondLevelList> panel = m_secondLevel;
    m_secondLevel.clear();
    m_secondLevelParent = 0;
    if (auto *overlay = qobject_cast<ui::OverlayHost *>(panel->parentWidget())) {
        overlay->remove(panel);
    } else {
        panel->deleteLater();
    }
}

void ContextMenuMixin::setHoverState(std::optional<ContextMenuActionState> state)
{
    if (state == m_hoverState) {
        return;
    }
    m_hoverState = state;
    emit hoverStateChanged();
}

void ContextMenuMixin::setSecondLevelHoverState(std::optional<ContextMenuActionState> state)
{
    if (state == m_secondLevelHoverState) {
        return;
    }
    m_secondLevelHoverState = state;
    emit secondLevelHoverStateChanged();
}

void ContextMenuMixin::onHoverL1(QWidget *, const ContextMenuAction &entry, qreal maxL2Height)
{
    setHoverState(ContextMenuActionState{.entry = entry.id, .isHovering = true});
    if (m_secondLevel && m_secondLevelParent == entry.id) {
        return; // the same submenu would be built again at the same place
    }
    dismissSecondLevel();
    if (entry.children.empty() || !entry.anchorLink || !m_firstLevel) {
        return;
    }
    QWidget *row = entry.anchorLink->target;
    QWidget *window = m_view ? m_view->window() : nullptr;
    if (row == nullptr || window == nullptr || !row->isVisible() || m_firstLevel->list() == nullptr) {
        return;
    }
    auto *panel = new ContextMenuSecondLevelList(this, entry.children, maxL2Height);
    const auto *rowWidget = qobject_cast<ContextMenuItemRow *>(row);
    const qreal entryOffset = rowWidget != nullptr ? m_firstLevel->list()->rowOffset(rowWidget) : 0;
    const auto placement = placeSecondLevel(
        ui::BuildContextExt::globalSize(window), m_rightSpace, m_firstLevelTop, QPointF(row->mapTo(window, QPoint(0, 0))),
        QSizeF(row->size()), entryOffset, ContextMenuActionList::sumHeight(entry.children), maxL2Height, panel->width());
    m_opensRight = placement.opensRight;
    panel->move(placement.topLeft.toPoint());
    m_secondLevel = panel;
    m_secondLevelParent = entry.id;
    ui::OverlayHost::of(window)->insert(panel);
}

void ContextMenuMixin::onExitL1(const ContextMenuAction &entry, qreal dx)
{
    if ((m_opensRight && dx > 0) || (!m_opensRight && dx < 0)) {
        return; // the pointer travels toward the submenu
    }
    if (m_hoverState && m_hoverState->entry == entry.id) {
        setHoverState(std::nullopt);
    }
    dismissSecondLevel();
}

void ContextMenuMixin::onHoverL2(const ContextMenuAction &entry)
{
    setSecondLevelHoverState(ContextMenuActionState{.entry = entry.id, .isHovering = true});
}

void ContextMenuMixin::onExitL2(const ContextMenuAction &entry)
{
    if (m_secondLevelHoverState && m_secondLevelHoverState->entry == entry.id) {
        setSecondLevelHoverState(std::nullopt);
    }
}

void ContextMenuMixin::onTapDown(const ContextMenuAction &entry)
{
    const ContextMenuActionState pressing{.entry = entry.id, .isPressing = true};
    setHoverState(pressing);
    setSecondLevelHoverState(pressing);
}

void ContextMenuMixin::onTapUp(const ContextMenuAction &entry, QPoint position)
{
    QPointer<ContextMenuMixin> self(this);
    if (entry.onTap) {
        entry.onTap();
    }
    if (self && entry.onTapUp) {
        entry.onTapUp(position);
    }
    if (!self) {
        return;
    }
    if (entry.children.empty() && entry.closesMenu) {
        dismissMenu();
    }
    const ContextMenuActionState neither{.entry = entry.id};
    setHoverState(neither);
    setSecondLevelHoverState(neither);
}

} // namespace select_ui
