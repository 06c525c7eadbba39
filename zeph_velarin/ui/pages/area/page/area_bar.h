#pragma once

#include "ui/pages/area/page/area_setting_pages.h"

#include <QPointer>
#include <QHash>
#include <QStackedWidget>
#include <QWidget>

namespace zeph {

class AreaBloc;
class AreaHeader;
class AreaMenus;
class InvitationPresenter;
class ChannelListWrapper;
class MainBlocsProvider;

/// The header above the list of the area in the holder, rebuilt on each of its states, and the
/// list (or its placeholder while the list is empty). A single tap on a channel row selects it.
class AreaBar final : public QWidget {
    Q_OBJECT
public:
    /// `tree`: the main window's holder tree, which the rows' joins and the menus use (null in
    /// previews: then only text rows select); `settingPages`: the administration pages the menus
    /// open (none: they say the pages are not open yet); `invitations`: the window's presenter of
    /// the rows' "邀请其他人" (null: the tree's).
    explicit AreaBar(AreaBloc &bloc, MainBlocsProvider *tree = nullptr, AreaSettingPages settingPages = {},
                     InvitationPresenter *invitations = nullptr, QWidget *parent = nullptr);
    [[nodiscard]] AreaHeader *header() const { return m_header; }
    [[nodiscard]] ChannelListWrapper *channelList() const;
    [[nodiscard]] bool showsPlaceholder() const;

private:
    void rebuild();
    void addInvitationControls();
    [[nodiscard]] AreaMenus *menus();
    QPointer<AreaBloc> m_bloc;
    QPointer<MainBlocsProvider> m_tree;
    AreaSettingPages m_settingPages;
    InvitationPresenter &m_invitations;
    AreaHeader *m_header = nullptr;
    QHash<QString, QPointer<QWidget>> m_invitationControls;
    QStackedWidget *m_switcher;
    QString m_code;
    QString m_name;
    bool m_built = false;
};

} // namespace zeph
