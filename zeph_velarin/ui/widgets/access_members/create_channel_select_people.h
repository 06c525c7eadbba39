#pragma once

#include "ui/widgets/user/user_source.h"
#include "ui/widgets/user/view_sources.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace ui {
class EmptyResult;
class SingleLineSearchBar;
} // namespace ui

namespace zeph {

class AccessMemberItem;
class LazyRowList;
class CardDataSource;
class ImageSource;

/// The users among `uids` whose name contains `filter` (ignoring case; all for ""), in the
/// order of `uids`; ids without a known user are left out.
using AccessUsersFilter = std::function<QCoro::Task<QList<UserPtr>>(QStringList uids, QString filter)>;

struct CreateChannelSelectPeopleProps {
    /// The members already added, in order.
    QStringList addedIds;
    /// Every member who may be given access, in the owner's order.
    QStringList candidateIds;
    /// Called with the new list of added ids; the owner passes it back with `setProps`.
    std::function<void(const QStringList &addedIds)> onChanged;
};

/// The two-panel picker of who may enter a new private channel: the added members on the left,
/// the others, with a search field, on the right. It keeps no list of its own: every change goes
/// out as a new list of added ids, and the lists are recomputed from the ids last passed in.
class CreateChannelSelectPeople final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kNoMembers = QStringLiteral("暂无可访问成员");
    static inline const QString kNoMatch = QStringLiteral("未找到匹配结果");
    static inline const QString kSearchHint = QStringLiteral("搜索成员");
    static constexpr int kRowGap = 2;

    CreateChannelSelectPeople(CreateChannelSelectPeopleProps props, AccessUsersFilter filter, QWidget *parent,
                              const ViewSources &views);
    ~CreateChannelSelectPeople() override;

    /// The owner's redraw: new added ids (and candidates); both panels are recomputed.
    void setProps(CreateChannelSelectPeopleProps props);
    [[nodiscard]] const CreateChannelSelectPeopleProps &props() const { return m_props; }

    /// The candidate ids not among `added`, in candidate order.
    [[nodiscard]] static QStringList allWithoutHasMembers(const QStringList &added, const QStringList &candidates);

    void onAddMember(const QString &id);
    void onRemoveMember(const QString &id);
    void onRightSearchChanged(const QString &text);

    /// The shown lists; none while being computed.
    [[nodiscard]] const std::optional<QStringList> &filterHasMembers() const { return m_left; }
    [[nodiscard]] const std::optional<QStringList> &filterAllWithoutHasMembers() const { return m_right; }
    [[nodiscard]] const QString &searchText() const { return m_search; }
    /// The empty panel's text, "" while the panel lists rows or computes.
    [[nodiscard]] QString leftEmptyText() const;
    [[nodiscard]] QString rightEmptyText() const;
    /// The rows built now (those in view), in order.
    [[nodiscard]] QList<AccessMemberItem *> leftRows() const;
    [[nodiscard]] QList<AccessMemberItem *> rightRows() const;
    [[nodiscard]] ui::SingleLineSearchBar *searchBar() const { return m_searchBar; }

Q_SIGNALS:
    /// A panel's list was computed and drawn (for tests and benchmarks).
    void panelsSettled();

private:
    struct Panel {
        QWidget *body = nullptr;
        QPointer<QWidget> content;
        QPointer<LazyRowList> list;
        QPointer<ui::EmptyResult> empty;
        QVBoxLayout *layout = nullptr;
    };
    [[nodiscard]] static QList<AccessMemberItem *> rowsOf(const Panel &panel);
    void setFilter();
    void setFilterAll();
    void drawLeft();
    void drawRight();
    void drawPanel(Panel &panel, const std::optional<QStringList> &ids, bool added, const QString &emptyPicture,
                   const QString &emptyText);
    CreateChannelSelectPeopleProps m_props;
    AccessUsersFilter m_filter;
    ViewSources m_views;
    QString m_search;
    std::optional<QStringList> m_left;
    std::optional<QStringList> m_right;
    quint64 m_leftRound = 0;
    quint64 m_rightRound = 0;
    Panel m_leftPanel;
    Panel m_rightPanel;
    ui::SingleLineSearchBar *m_searchBar = nullptr;
};

} // namespace zeph
