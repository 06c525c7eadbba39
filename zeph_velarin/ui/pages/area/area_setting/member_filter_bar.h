#pragma once

#include <QPointer>
#include <QWidget>

namespace select_ui {
template <class T>
class Select;
}

namespace ui {
class SingleLineSearchBar;
}

namespace zeph {

class AreaBloc;
class AreaSettingMemberBloc;

/// The members page's filter: the name search and the role choice ("全部身份" or one of the
/// area's roles, following the area as it changes). Every change searches with both.
class MemberFilterBar final : public QWidget {
    Q_OBJECT
public:
    MemberFilterBar(AreaBloc &area, AreaSettingMemberBloc &members, QWidget *parent = nullptr);

    [[nodiscard]] ui::SingleLineSearchBar *searchField() const { return m_search; }
    [[nodiscard]] select_ui::Select<QString> *roleSelect() const { return m_roles; }
    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] const QString &selectedRole() const { return m_selectedRole; }

    void setName(const QString &name);
    /// "" for all roles.
    void chooseRole(const QString &roleId);

private:
    void renderRoles();
    void handleSearch();

    QPointer<AreaBloc> m_area;
    QPointer<AreaSettingMemberBloc> m_members;
    ui::SingleLineSearchBar *m_search = nullptr;
    select_ui::Select<QString> *m_roles = nullptr;
    QString m_name;
    QString m_selectedRole;
    QString m_rolesKey;
};

} // namespace zeph
