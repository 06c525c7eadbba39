#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QHBoxLayout;

namespace ui {
class BoxedText;
}

namespace zeph {

class AreaBloc;
class CurrentUserSource;
class NavBloc;
class PermissionBloc;

/// "身份组": the area's roles in a row, and for the chosen role its "基本信息" or its "权限"
/// (the tourist role has no "权限"). While the editor holds unsaved changes a role or tab
/// change shakes the warning instead. The chosen role lives in the editor's holder; the first
/// role is taken once the area's roles arrive.
class Identity final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTouristLevel = 1;
    /// `offerMembership`: what a role's rename does for a non-member (none: nothing).
    Identity(AreaBloc &area, NavBloc &nav, PermissionBloc &permission, QPointer<CurrentUserSource> user,
             std::function<void(QWidget *context)> offerMembership = {}, QWidget *parent = nullptr);

    /// 0 "基本信息", 1 "权限".
    [[nodiscard]] int tab() const { return m_tab; }
    /// Chooses a tab as a click does (refused while locked; "权限" only where it shows).
    void chooseTab(int tab);
    /// Chooses a role as a click on its name does.
    void chooseRole(const QString &roleId);
    [[nodiscard]] const QList<ui::BoxedText *> &roleNames() const { return m_roleNames; }
    [[nodiscard]] ui::BoxedText *basicTab() const { return m_basicTab; }
    /// Null while the chosen role has no "权限".
    [[nodiscard]] ui::BoxedText *permissionTab() const { return m_permissionTab; }
    [[nodiscard]] QWidget *content() const { return m_content; }

private:
    void followArea();
    void followPermission();
    void renderRoles();
    void renderTabs();
    void renderContent();
    [[nodiscard]] bool refusedByLock();
    QPointer<AreaBloc> m_area;
    QPointer<NavBloc> m_nav;
    QPointer<PermissionBloc> m_permission;
    QPointer<CurrentUserSource> m_user;
    std::function<void(QWidget *context)> m_offerMembership;
    int m_tab = 0;
    int m_lastRoleLevel = -1;
    QString m_contentKey;
    QString m_rolesKey;
    QWidget *m_roleRow = nullptr;
    QHBoxLayout *m_roleLayout = nullptr;
    QList<ui::BoxedText *> m_roleNames;
    QWidget *m_tabs = nullptr;
    ui::BoxedText *m_basicTab = nullptr;
    ui::BoxedText *m_permissionTab = nullptr;
    QPointer<QWidget> m_content;
};

} // namespace zeph
