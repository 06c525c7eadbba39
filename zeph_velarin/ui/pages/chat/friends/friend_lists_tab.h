#pragma once

#include "ui/pages/chat/friends/friend_lists.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QStackedWidget;

namespace zeph {

/// The friends page's tabs, in page order.
enum class FriendListSelected { online, all, request, blacklist, add };

/// One text header of the friends page: the label, with its counter in parentheses while
/// selected and above 0, and a red dot while flagged and not selected.
class FriendListTextHeader final : public QAbstractButton {
    Q_OBJECT
public:
    FriendListTextHeader(QString label, QWidget *parent = nullptr);
    void setState(bool selected, int counter, bool dot);
    /// The text drawn now.
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] bool dotShown() const { return m_dot && !m_selected; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
    bool m_selected = false;
    int m_counter = 0;
    bool m_dot = false;
};

/// The friends page: the header row ("在线", "全部", "请求", "黑名单" and the add icon) over the
/// five pages, each shown only while a chat route is current. A header click shows its page
/// and reloads its list, also when already selected.
class FriendListsTab final : public QWidget {
    Q_OBJECT
public:
    using Build = std::function<QWidget *()>;
    /// `addFriend` makes the add-friend page (empty when unset).
    FriendListsTab(FriendListDeps deps, Build addFriend, const ViewSources &views, QWidget *parent = nullptr);

    [[nodiscard]] FriendListSelected selected() const { return m_selected; }
    void moveToPage(FriendListSelected tab);
    [[nodiscard]] FriendListTextHeader *header(FriendListSelected tab) const;
    [[nodiscard]] QAbstractButton *addIcon() const { return m_addIcon; }
    /// The page of a tab while it is built (null while another page's route shows).
    [[nodiscard]] QWidget *page(FriendListSelected tab) const;

private:
    void refreshHeaders();

    FriendListDeps m_deps;
    FriendListSelected m_selected = FriendListSelected::online;
    std::array<FriendListTextHeader *, 4> m_headers{};
    RowIconButton *m_addIcon = nullptr;
    QStackedWidget *m_pages;
    std::array<QWidget *, 5> m_builders{};
};

} // namespace zeph
