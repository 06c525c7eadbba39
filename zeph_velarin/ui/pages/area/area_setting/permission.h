#pragma once

#include <QPointer>
#include <QWidget>

namespace zeph {

class AreaBloc;
class NavBloc;
class PermissionBloc;
class PermissionList;
class PermissionSettingEmpty;

/// The "权限" tab of a role: "暂无权限" when the role lists nothing for the user, else the
/// headed list with the save bar. Saving unlocks the page only once the service agreed (the
/// shell follows the holder's snapshot); cancelling restores the snapshot and unlocks.
class Permission final : public QWidget {
    Q_OBJECT
public:
    Permission(PermissionBloc &bloc, NavBloc &nav, AreaBloc &area, QWidget *parent = nullptr);
    [[nodiscard]] PermissionList *list() const;
    [[nodiscard]] PermissionSettingEmpty *empty() const;

private:
    void render();
    QPointer<PermissionBloc> m_bloc;
    QPointer<NavBloc> m_nav;
    QPointer<AreaBloc> m_area;
    QPointer<PermissionList> m_list;
    QPointer<PermissionSettingEmpty> m_empty;
};

} // namespace zeph
