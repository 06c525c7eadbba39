#include "ui/pages/area/area_setting/permission.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/permission/permission_bloc.h"
#include "ui/pages/area/area_setting/permission_list.h"
#include "ui/pages/area/area_setting/permission_setting_empty.h"

#include <QVBoxLayout>

namespace zeph {

Permission::Permission(PermissionBloc &bloc, NavBloc &nav, AreaBloc &area, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_nav(&nav)
    , m_area(&area)
{
    setObjectName(QStringLiteral("permission"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    connect(&bloc, &bloc::BlocBase::stateChanged, this, &Permission::render);
    connect(&nav, &bloc::BlocBase::stateChanged, this, &Permission::render);
    render();
}

void Permission::render()
{
    if (!m_bloc || !m_nav) {
        return;
    }
    const PermissionState &state = m_bloc->state();
    if (state.displayPermissionCount() == 0) {
        if (!m_empty) {
            if (m_list) {
                m_list->hide();
                m_list->deleteLater();
            }
            m_empty = new PermissionSettingEmpty;
            layout()->addWidget(m_empty);
        }
        return;
    }
    if (m_empty) {
        m_empty->hide();
        m_empty->deleteLater();
    }
    if (!m_list) {
        QPointer<PermissionBloc> bloc = m_bloc;
        QPointer<NavBloc> nav = m_nav;
        QPointer<AreaBloc> area = m_area;
        auto open = [bloc] { return bloc && !bloc->isClosed(); };
        m_list = new PermissionList({.onChanged = [bloc, open](const QString &id, bool active) {
                                         if (open()) {
                                             bloc->add(ChangeOption{id, active});
                                         }
                                     },
                                     .onEdit = [bloc, open] {
                                         if (open()) {
                                             bloc->add(PermissionToEdit{});
                                         }
                                     },
                                     .onCancel = [bloc, nav, open] {
                                         if (open()) {
                                             bloc->add(PermissionCancelEdit{});
                                         }
                                         if (nav && !nav->isClosed()) {
                                             nav->add(NavChangeLock{false});
                                         }
                                     },
                                     .onSave = [bloc, area, open] {
                                         // The lock stays until the service agrees.
                                         if (open() && area) {
                                             bloc->add(SaveEdit{area->areaId()});
                                         }
                                     }});
        layout()->addWidget(m_list);
    }
    const NavState &nav = m_nav->state();
    m_list->apply(state, PermissionList::Lock{nav.isLock, nav.lockResult});
}

PermissionList *Permission::list() const
{
    return m_list;
}

PermissionSettingEmpty *Permission::empty() const
{
    return m_empty;
}

} // namespace zeph
