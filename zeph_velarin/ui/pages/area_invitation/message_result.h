#pragma once

#include "data/models/area_detail.h"
#include "data/models/session.h"
#include "ui/pages/area_invitation/invitation_services.h"

#include <QList>
#include <QWidget>

#include <optional>

namespace ui {
class EmptyResult;
class SingleLineSearchBar;
} // namespace ui

namespace zeph {

class LazyRowList;

/// The invitation dialog's direct-chat page: the sessions as they were when the page was made,
/// searched by the peers' names.
class MessageResult final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kEmpty = QStringLiteral("私信列表为空");
    static inline const QString kNoMatch = QStringLiteral("未找到匹配结果");
    static constexpr int kListHeight = 270;

    MessageResult(AreaDetail area, InvitationServices services, QWidget *parent = nullptr);

    void setSearch(const QString &text);
    [[nodiscard]] const QString &search() const { return m_search; }
    [[nodiscard]] const QList<Session> &storedSessions() const { return m_sessions; }
    /// The sessions shown; none while a search is being answered.
    [[nodiscard]] const std::optional<QList<Session>> &result() const { return m_result; }
    /// The empty view's caption, "" while rows (or nothing) are shown.
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] LazyRowList *rows() const { return m_rows; }
    [[nodiscard]] ui::SingleLineSearchBar *searchBar() const { return m_searchBar; }

Q_SIGNALS:
    void resultShown();

private:
    void present(std::optional<QList<Session>> result);
    AreaDetail m_area;
    InvitationServices m_services;
    QList<Session> m_sessions;
    QString m_search;
    std::optional<QList<Session>> m_result;
    quint64 m_round = 0;
    ui::SingleLineSearchBar *m_searchBar = nullptr;
    LazyRowList *m_rows = nullptr;
    ui::EmptyResult *m_empty = nullptr;
    ui::EmptyResult *m_noMatch = nullptr;
};

} // namespace zeph
