#pragma once

#include "data/models/area_role.h"
#include "data/models/member.h"
#include "ui/widgets/user/user_source.h"

#include <QList>
#include <QListView>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>

class QTimer;

namespace dyn_mouse_scroll {
class DynMouseScroll;
}

namespace zeph {

class AreaOnlineMembersModel;
class ImageSource;
class OnlineMemberDelegate;

/// What a member row's clicks do: the left one opens the card, the right one the member menu
/// (with the member as the list's user source knows them: only the uid while unknown).
struct OnlineMemberActions {
    std::function<void(QPointF windowPos, const Member &member)> openCard;
    std::function<void(QPoint globalPos, const Member &member, const User &user)> openMenu;
};

/// What the list shows: the loaded window of members and the counts of the whole list.
struct OnlineMembersInput {
    QList<Member> members;
    int userCount = 0;
    QList<AreaRole> roles;
    QList<int> pages;
    int onlineCount = 0;
    int offlineCount = 0;
    friend bool operator==(const OnlineMembersInput &, const OnlineMembersInput &) = default;
};

/// The member list (shared by the full list and the search results): one long list of 46 px
/// rows, `userCount` + headings, of which only the loaded window holds members and the rest
/// show placeholders; no scroll bar, smooth wheel scrolling. It reports the scroll offset at
/// once when built and 500 ms after the last movement; new input keeps the position.
class AreaOnlineMembers final : public QWidget, private UserSource::Listener {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kScrollReportDelay{500};

    AreaOnlineMembers(OnlineMembersInput input, std::function<void(double offset)> onScroll,
                      OnlineMemberActions actions, QWidget *parent, UserSource &users,
                      ImageSource &images);
    ~AreaOnlineMembers() override;

    void setInput(const OnlineMembersInput &input);
    [[nodiscard]] const OnlineMembersInput &input() const { return m_input; }
    [[nodiscard]] QListView *listView() const { return m_list; }
    [[nodiscard]] AreaOnlineMembersModel *model() const { return m_model; }
    /// Scrolls the list to `offset` pixels at once (as a drag of the list would).
    void scrollTo(int offset);
    [[nodiscard]] int verticalScrollOffset() const;

private:
    void userPublished(const UserPtr &user) override;
    void follow();
    void clicked(const QModelIndex &index, QPoint viewportPos, bool secondary);

    OnlineMembersInput m_input;
    std::function<void(double)> m_onScroll;
    OnlineMemberActions m_actions;
    UserSource &m_users;
    AreaOnlineMembersModel *m_model;
    OnlineMemberDelegate *m_delegate;
    QPointer<QListView> m_list;
    dyn_mouse_scroll::DynMouseScroll *m_scroll = nullptr;
    QTimer *m_scrollReport;
    QStringList m_followed;

    friend class OnlineMemberListView;
};

/// The list view inside `AreaOnlineMembers`, which hands its clicks on.
class OnlineMemberListView final : public QListView {
    Q_OBJECT

public:
    explicit OnlineMemberListView(AreaOnlineMembers &owner, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    AreaOnlineMembers &m_owner;
    QPersistentModelIndex m_pressed;
};

} // namespace zeph
