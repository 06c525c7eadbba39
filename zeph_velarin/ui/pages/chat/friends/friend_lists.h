#pragma once

#include "logic/bloc/relationships/relationships_state.h"
#include "ui/widgets/user/route_source.h"
#include "ui/widgets/user/view_sources.h"

#include "ui/pages/chat/friends/row_icon_button.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace select_ui {
class ContextMenuMixin;
} // namespace select_ui

namespace ui {
class EmptyResult;
class SingleLineSearchBar;
} // namespace ui

namespace zeph {

class CardDataSource;
class FriendListActions;
class LazyRowList;
class MyAreasBloc;
class RelationshipsBloc;
class SessionsBloc;
class UserCardPresenter;
class UserSource;


/// The list frame of the friends pages: the search field (when shown), the empty or no-match
/// picture, or the rows, of which only those in view are built.
class UserList final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kNoMatch = QStringLiteral("未找到匹配结果");
    static inline const QString kNoMatchPicture = QStringLiteral("assets/rasters/empty_result.svg");
    static constexpr int kRowHeight = 54;

    struct Props {
        bool searchShown = true;
        bool digitsOnly = false;
        QString hint;
        QString initialText;
        std::function<void(const QString &)> onChange;
        std::function<void(const QString &)> onSubmit;
        std::function<void()> onClear;
        QString emptyPicture;
        QString emptyText;
        int rowHeight = kRowHeight;
    };
    explicit UserList(Props props, QWidget *parent = nullptr);

    /// `empty`: nothing to show; `searching`: that is a search's outcome; `pending`: a search is
    /// in flight. Rows keep the scroll position.
    void show(int count, std::function<QWidget *(int index, QWidget *parent)> build, bool empty, bool searching,
              bool pending = false);
    [[nodiscard]] LazyRowList *rows() const { return m_rows; }
    [[nodiscard]] ui::SingleLineSearchBar *searchBar() const { return m_search; }
    /// The caption of the empty view shown, "" while rows show.
    [[nodiscard]] QString emptyCaption() const;

private:
    Props m_props;
    ui::SingleLineSearchBar *m_search = nullptr;
    ui::EmptyResult *m_empty;
    ui::EmptyResult *m_noMatch;
    ui::EmptyResult *m_pending;
    LazyRowList *m_rows;
};

/// The four relationship pages of the friends page.
enum class FriendListKind { online, all, requests, blocked };

/// What the friends pages read and where their actions go.
struct FriendListDeps {
    QPointer<RelationshipsBloc> relationships; ///< required
    QPointer<SessionsBloc> sessions;
    QPointer<MyAreasBloc> myAreas;
    /// The route the tab's pages are built on and dropped off ("/chat…"); none: always built.
    QPointer<RouteSource> routes;
};

/// One of the four relationship pages: its list of `RelationshipsState` in a `UserList`, rows
/// following their user in the cache, with the page's click, icons and menu. The menu and the
/// card belong to the page, keyed by uid, and close when their row's user leaves the list.
class FriendListPage final : public QWidget {
    Q_OBJECT
public:
    FriendListPage(FriendListKind kind, FriendListDeps deps, const ViewSources &views, QWidget *parent = nullptr);
    ~FriendListPage() override;

    [[nodiscard]] FriendListKind kind() const { return m_kind; }
    [[nodiscard]] UserList *list() const { return m_list; }
    [[nodiscard]] const QList<UserPtr> &shownUsers() const { return m_users; }
    /// The friends page's "总计…个朋友" line; "" when none shows.
    [[nodiscard]] QString countLine() const { return m_countLine; }
    [[nodiscard]] select_ui::ContextMenuMixin *menu() const { return m_menu; }
    [[nodiscard]] UserCardPresenter *cards() const { return m_cards; }
    /// Opens the row menu of `uid` at `windowPos` (what a secondary click does).
    void openMenu(const QString &uid, QPointF windowPos);
    /// The line under the friends: "总计" + count + "个朋友" from 100 friends on, not while searching.
    [[nodiscard]] static QString countLineFor(const RelationshipsState &state);

private:
    void rebuild();
    [[nodiscard]] QWidget *buildRow(const UserPtr &listed, QWidget *parent);

    FriendListKind m_kind;
    FriendListDeps m_deps;
    ViewSources m_views;
    FriendListActions *m_actions;
    select_ui::ContextMenuMixin *m_menu;
    UserCardPresenter *m_cards;
    UserList *m_list;
    QList<UserPtr> m_users;
    QString m_countLine;
    QString m_menuUid;
};

} // namespace zeph
