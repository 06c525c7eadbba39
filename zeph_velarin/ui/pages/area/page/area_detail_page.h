#pragma once

#include "ui/pages/area/page/area_setting_pages.h"

#include <QWidget>

namespace zeph {

class AreaBar;
class AreaBloc;
class AreaChatDriver;
class AreaChattingPage;
class AreaChattingPageWrapper;
class AreaMembersBloc;
class MemberPanelFlag;
class ChattingBloc;
class InvitationPresenter;
class MainBlocsProvider;
class NavBloc;
struct SendBarExtras;

/// The channel sub-page: 230 px left column (72 px space, area bar), 10 px gap, a divider,
/// the chat area.
class AreaDetailPage final : public QWidget {
    Q_OBJECT
public:
    /// `tree`: the main window's holder tree, handed to the bar and the chat column; `extras`:
    /// the views of the chat column's send bar and timeline; `settingPages`: the administration
    /// pages the bar's menus offer; `invitations`: the window's presenter of the invite controls
    /// (null: the tree's).
    AreaDetailPage(AreaBloc &bloc, AreaChatDriver &driver, NavBloc &nav, ChattingBloc *timeline, MainBlocsProvider *tree,
                   const SendBarExtras &extras, const AreaSettingPages &settingPages = {},
                   InvitationPresenter *invitations = nullptr, QWidget *parent = nullptr);
    /// Adds the member panel of `members` beside the chat, shown with `flag`.
    void setMemberPanel(AreaMembersBloc &members, MemberPanelFlag &flag);
    [[nodiscard]] AreaBar *bar() const { return m_bar; }
    [[nodiscard]] AreaChattingPageWrapper *chatArea() const { return m_chat; }
    [[nodiscard]] AreaChattingPage *chatPage() const { return m_page; }

private:
    AreaBloc &m_bloc;
    MainBlocsProvider *m_tree;
    AreaBar *m_bar;
    AreaChattingPageWrapper *m_chat;
    AreaChattingPage *m_page;
};

} // namespace zeph
