#pragma once

#include "data/models/area_role.h"
#include "logic/bloc/area_setting_member/area_setting_member_state.h"
#include "ui/widgets/user/user_source.h"

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>

class QListView;
class QStackedLayout;

namespace ui {
class EmptyResult;
class FixedText;
}

namespace zeph {

class AreaBloc;
class AreaSettingMemberBloc;
class ImageSource;
class MemberListItem;
class MemberListModel;

/// The members page's list, redrawn on every state of its holder: "未找到匹配结果" for an empty
/// list (also before the first answer), else "总成员列表(n)" over a list that paints only the
/// rows in view. Rows follow their live user records; a left click asks for the card, a right
/// click for the menu (the pointer in global coordinates).
class MemberList final : public QWidget, private UserSource::Listener {
    Q_OBJECT
public:
    MemberList(AreaSettingMemberBloc &bloc, AreaBloc &area, QWidget *parent, UserSource &users,
               ImageSource &images);
    ~MemberList() override;

    /// The heading ("" while the empty view shows).
    [[nodiscard]] QString heading() const;
    [[nodiscard]] bool isEmptyShown() const;
    [[nodiscard]] QListView *view() const { return m_view; }
    [[nodiscard]] int rowCount() const;
    /// The member of a row (none out of range).
    [[nodiscard]] std::optional<Member> memberAt(int row) const;
    /// The area's name for a level ("" when none).
    [[nodiscard]] QString roleNameOf(int level) const;
    /// The name of the first role of each identity's level, as rows name their member's role.
    [[nodiscard]] static QHash<int, QString> roleNamesOf(const QList<AreaRole> &roles);
    /// Whether a member with this uid is listed now.
    [[nodiscard]] bool lists(const QString &uid) const;

Q_SIGNALS:
    void cardRequested(const QString &uid, QPoint globalPos);
    void menuRequested(const Member &member, QPoint globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render(const AreaSettingMemberState &state);
    void follow(const QList<Member> &members);
    void userPublished(const UserPtr &user) override;

    QPointer<AreaBloc> m_area;
    UserSource &m_users;
    MemberListModel *m_model = nullptr;
    MemberListItem *m_delegate = nullptr;
    QListView *m_view = nullptr;
    ui::FixedText *m_heading = nullptr;
    ui::EmptyResult *m_empty = nullptr;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_listPage = nullptr;
    QSet<QString> m_followed;
};

} // namespace zeph
