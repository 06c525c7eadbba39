#pragma once

#include "ui/pages/chat/friends/friend_lists.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class AddFriendRequestBloc;

/// The friends page's add-friend page: a digits-only search by user ID over the add-friend
/// holder, then the searching indicator, the empty or no-match picture, or the found user's
/// row with its add icon (friend or blocked mark instead) and, for a blocked user, a note.
class AddFriendTab final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kEmptyText = QStringLiteral("快来添加好友吧");
    static inline const QString kBlockedFriendNote = QStringLiteral("对方已被你加入黑名单，移出黑名单后自动恢复好友关系");
    static inline const QString kBlockedNote = QStringLiteral("对方在你的黑名单，不能添加好友");
    static constexpr int kResultHeight = 90;

    AddFriendTab(AddFriendRequestBloc &search, FriendListDeps deps, const ViewSources &views, QWidget *parent = nullptr);
    ~AddFriendTab() override;

    [[nodiscard]] UserList *list() const { return m_list; }
    /// What the found row's trailing mark is: "add", "friend", "blocked", or "" with no row.
    [[nodiscard]] QString shownMark() const { return m_mark; }
    [[nodiscard]] QString shownNote() const { return m_note; }

private:
    void rebuild();

    QPointer<AddFriendRequestBloc> m_search;
    FriendListDeps m_deps;
    ViewSources m_views;
    FriendListActions *m_actions;
    select_ui::ContextMenuMixin *m_menu;
    UserCardPresenter *m_cards;
    UserList *m_list;
    QString m_mark;
    QString m_note;
};

} // namespace zeph
