#pragma once

#include "data/models/discover_list_item.h"
#include "uikit/interaction/interactive_view.h"

#include <QPointer>

#include <vector>

namespace select_ui {
class ContextMenuMixin;
struct ContextMenuAction;
} // namespace select_ui

namespace zeph {

class DiscoverActions;
class DiscoverItemContent;
class DiscoverItemWrapper;
class ImageSource;

/// One card of the discovery grid. A click enters the area (joining it first); a secondary click
/// opens its menu at the pointer: "复制域ID", and by membership "邀请其他人", "退出域" or "加入域".
/// An entry without an area id neither enters nor opens a menu. The grid reuses cells for other
/// entries; a new entry or the cell's end closes its menu.
class DiscoverGridCell final : public ui::InteractiveView {
    Q_OBJECT
public:
    explicit DiscoverGridCell(DiscoverActions *actions, QWidget *parent, ImageSource &images);

    void setEntry(const DiscoverListItem &entry);
    [[nodiscard]] const DiscoverListItem &entry() const;
    [[nodiscard]] DiscoverItemContent *content() const { return m_content; }
    [[nodiscard]] DiscoverItemWrapper *wrapper() const { return m_wrapper; }
    [[nodiscard]] select_ui::ContextMenuMixin *menu() const { return m_menu; }
    /// The entries of the menu shown last.
    [[nodiscard]] const std::vector<select_ui::ContextMenuAction> &shownEntries() const;
    void showMenu(QPoint position);

Q_SIGNALS:
    void menuShown();

protected:
    [[nodiscard]] bool handlesSecondaryTaps() const override { return true; }
    void tapped(const QPoint &position) override;
    void secondaryTapped(const QPoint &position) override;
    void pointerEntered() override;
    void pointerExited() override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    DiscoverActions *m_actions;
    DiscoverItemWrapper *m_wrapper;
    DiscoverItemContent *m_content;
    select_ui::ContextMenuMixin *m_menu;
    std::vector<select_ui::ContextMenuAction> m_shown;
};

} // namespace zeph
