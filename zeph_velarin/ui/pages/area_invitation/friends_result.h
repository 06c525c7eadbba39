#pragma once

#include "data/models/area_detail.h"
#include "ui/pages/area_invitation/invitation_services.h"

#include <QWidget>

namespace ui {
class EmptyResult;
class SingleLineSearchBar;
} // namespace ui

namespace zeph {

class LazyRowList;

/// The invitation dialog's friends page: the friends list filtered by the client's one friends
/// keyword (the friends page of the main window filters by the same one).
class FriendsResult final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kEmpty = QStringLiteral("好友列表为空");
    static inline const QString kNoMatch = QStringLiteral("未找到匹配结果");

    FriendsResult(AreaDetail area, InvitationServices services, QWidget *parent = nullptr);

    /// The empty view's caption, "" while rows are shown.
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] LazyRowList *rows() const { return m_rows; }
    [[nodiscard]] ui::SingleLineSearchBar *searchBar() const { return m_searchBar; }
    /// Types into the search (each change goes to the relationships holder).
    void search(const QString &text);

private:
    void render();
    AreaDetail m_area;
    InvitationServices m_services;
    QList<UserPtr> m_shown;
    QString m_keyword;
    ui::SingleLineSearchBar *m_searchBar = nullptr;
    LazyRowList *m_rows = nullptr;
    ui::EmptyResult *m_empty = nullptr;
    ui::EmptyResult *m_noMatch = nullptr;
};

} // namespace zeph
