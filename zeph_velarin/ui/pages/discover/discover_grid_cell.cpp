#include "ui/pages/discover/discover_grid_cell.h"

#include "select/context_menu_mixin.h"
#include "ui/pages/discover/discover_actions.h"
#include "ui/pages/discover/discover_item_content.h"
#include "ui/pages/discover/discover_item_wrapper.h"
#include "ui/pages/discover/discover_menu_entries.h"

namespace zeph {

DiscoverGridCell::DiscoverGridCell(DiscoverActions *actions, QWidget *parent, ImageSource &images)
    : ui::InteractiveView(parent)
    , m_actions(actions)
    , m_wrapper(new DiscoverItemWrapper(this))
    , m_content(new DiscoverItemContent(m_wrapper, images))
    , m_menu(new select_ui::ContextMenuMixin(this))
{
    setObjectName(QStringLiteral("DiscoverGridCell"));
    setCursor(Qt::PointingHandCursor);
}

void DiscoverGridCell::setEntry(const DiscoverListItem &entry)
{
    if (m_menu->isOpen() && entry.area != m_content->entry().area) {
        m_menu->dismissMenu();
    }
    m_content->setEntry(entry);
}

const DiscoverListItem &DiscoverGridCell::entry() const
{
    return m_content->entry();
}

const std::vector<select_ui::ContextMenuAction> &DiscoverGridCell::shownEntries() const
{
    return m_shown;
}

void DiscoverGridCell::tapped(const QPoint &)
{
    // An entry without an area has nowhere to go.
    if (m_actions != nullptr && !entry().area.isEmpty()) {
        m_actions->enterArea(entry().area);
    }
}

void DiscoverGridCell::secondaryTapped(const QPoint &position)
{
    showMenu(position);
}

void DiscoverGridCell::showMenu(QPoint position)
{
    const DiscoverListItem item = entry();
    if (m_actions == nullptr || item.area.isEmpty()) {
        return;
    }
    const DiscoverMembership membership = m_actions->membership(item.area);
    QPointer<DiscoverGridCell> self(this);
    // The cell's own sink: the shared entries report here, for this cell's entry.
    const MenuSink sink = [self, item, membership](MenuCommand command, const MenuArg &) {
        if (!self || self->m_actions == nullptr) {
            return;
        }
        if (command == MenuCommand::inviteOthers) {
            self->m_actions->invite(self, item.area, membership);
        } else if (command == MenuCommand::quitArea) {
            self->m_actions->quitArea(self, item);
        }
    };
    m_shown = discoverMenuEntries(item, membership, sink, [self, area = item.area] {
        if (self && self->m_actions != nullptr) {
            self->m_actions->enterArea(area);
        }
    });
    if (window() != nullptr) {
        m_menu->showContextMenu(mapTo(window(), position), m_shown);
    }
    Q_EMIT menuShown();
}

void DiscoverGridCell::pointerEntered()
{
    m_wrapper->setHovering(true);
}

void DiscoverGridCell::pointerExited()
{
    m_wrapper->setHovering(false);
}

void DiscoverGridCell::hideEvent(QHideEvent *event)
{
    // A cell put aside for reuse takes its menu with it.
    m_menu->dismissMenu();
    ui::InteractiveView::hideEvent(event);
}

void DiscoverGridCell::resizeEvent(QResizeEvent *event)
{
    ui::InteractiveView::resizeEvent(event);
    m_wrapper->setGeometry(rect());
    m_content->setGeometry(m_wrapper->rect());
}

} // namespace zeph
