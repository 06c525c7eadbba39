#pragma once

#include "data/models/user.h"
#include "ui/widgets/user/view_sources.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace select_ui {
class ContextMenuMixin;
}

namespace zeph {

class UserItem;

/// A member row of the access-member pickers: the person's avatar and name on a hover
/// background; while editable and hovered, an add icon (candidate side) or a remove icon (added
/// side) at its end. A click opens the person's card; a secondary click a menu with "个人资料"
/// and, while editable, "添加访问权限" or "移除访问权限". Drawn dark (the channel settings);
/// `light` gives its menu the light look.
class ChannelSettingMemberRow final : public QWidget {
    Q_OBJECT
public:
    struct Props {
        bool addedSide = false;
        QString uid;
        /// The resolved person; none shows the id only.
        std::shared_ptr<const User> user;
        bool editable = false;
        std::function<void(const QString &uid)> onAdd;
        std::function<void(const QString &uid)> onRemove;
        bool light = false;
        int width = 260;
    };

    ChannelSettingMemberRow(Props props, QWidget *parent, const ViewSources &views);
    ~ChannelSettingMemberRow() override;

    [[nodiscard]] const Props &props() const { return m_props; }
    [[nodiscard]] UserItem *row() const { return m_row; }
    /// Runs the row's action (add or remove), as its icon and menu entry do; nothing unless editable.
    void runAction();
    /// The secondary-click menu's entries, top to bottom.
    [[nodiscard]] QStringList menuEntries() const;
    /// Opens the secondary-click menu at a window position.
    void openMenu(QPointF windowPos);
    [[nodiscard]] select_ui::ContextMenuMixin *menu() const { return m_menu; }

private:
    Props m_props;
    UserItem *m_row = nullptr;
    select_ui::ContextMenuMixin *m_menu = nullptr;
};

} // namespace zeph
