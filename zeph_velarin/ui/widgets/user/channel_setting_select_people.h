#pragma once

#include "data/models/user.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QScrollArea;
class QVBoxLayout;

namespace ui {
class SingleLineSearchBar;
}

#include "ui/widgets/user/view_sources.h"

namespace zeph {

class UserDataProvider;

/// The access-member picker: the members with access at the left and, when `showCandidates`,
/// the members that may be added at the right under a search line. It keeps no selection:
/// every addition or removal calls `onSelectionChanged` with the whole new list, and the owner
/// gives it the new `selectedIds` back (`setProps`). Rows are `ChannelSettingMemberRow`s; ids whose
/// person cannot be resolved are left out.
class ChannelSettingSelectPeople final : public QWidget {
    Q_OBJECT
public:
    using UserList = QList<std::shared_ptr<const User>>;
    /// Resolves ids to people in their order, keeping only names holding the filter (any case).
    using Resolve = std::function<QCoro::Task<UserList>(QStringList ids, QString filter)>;

    struct Props {
        QStringList selectedIds;
        bool editable = false;
        QStringList candidateIds;
        std::function<void(const QStringList &)> onSelectionChanged;
        bool showCandidates = false;
        bool light = false;
    };

    ChannelSettingSelectPeople(Props props, Resolve resolve, QWidget *parent, const ViewSources &views);
    /// Over the user cache and its fetches.
    [[nodiscard]] static Resolve providerResolve(UserDataProvider &users);
    ~ChannelSettingSelectPeople() override;

    void setProps(Props props);
    [[nodiscard]] const Props &props() const { return m_props; }
    [[nodiscard]] QString candidateSearch() const { return m_candidateSearch; }
    /// Types into the search line, as the user does.
    void setCandidateSearch(const QString &text);

    void onAddMember(const QString &uid);
    void onRemoveMember(const QString &uid);

    /// The ids listed now in each pane, and the empty view's text ("" while resolving or listing).
    [[nodiscard]] QStringList leftIds() const { return m_leftIds; }
    [[nodiscard]] QStringList rightIds() const { return m_rightIds; }
    [[nodiscard]] QString leftEmptyText() const { return m_leftEmpty; }
    [[nodiscard]] QString rightEmptyText() const { return m_rightEmpty; }
    /// Both panes hold their latest answers.
    [[nodiscard]] bool isResolved() const { return m_leftDone == m_generation && m_rightDone == m_generation; }
    [[nodiscard]] QWidget *candidatePane() const { return m_rightPane; }

    /// The candidates: `candidateIds` without the selected ones.
    [[nodiscard]] static QStringList allWithoutHasMembers(const QStringList &candidates, const QStringList &selected);

Q_SIGNALS:
    /// Both panes show the answers of the latest rebuild.
    void resolved();

private:
    void rebuild();
    QCoro::Task<> resolvePane(bool left, QStringList ids, QString filter, quint64 generation);
    void fill(bool left, const UserList &users);
    Props m_props;
    Resolve m_resolve;
    ViewSources m_views;
    QString m_candidateSearch;
    quint64 m_generation = 0;
    quint64 m_leftDone = 0;
    quint64 m_rightDone = 0;
    QStringList m_leftIds;
    QStringList m_rightIds;
    QString m_leftEmpty;
    QString m_rightEmpty;
    QScrollArea *m_leftScroll = nullptr;
    QWidget *m_rightPane = nullptr;
    QWidget *m_divider = nullptr;
    QScrollArea *m_rightScroll = nullptr;
    ui::SingleLineSearchBar *m_search = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zeph
