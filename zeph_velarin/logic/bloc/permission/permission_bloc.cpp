#include "logic/bloc/permission/permission_bloc.h"

#include "app_api/area_service.h"
#include "http_api/api_response.h"
#include "service/account/auth_data_provider.h"

namespace zeph {

PermissionBloc::PermissionBloc(AuthDataProvider &identity, int myLevel, AreaRole role, QObject *parent)
    : Bloc(PermissionState{.myLevel = myLevel, .role = std::move(role)}, parent)
    , m_identity(identity)
{
    on<InitPermissionEvent>(&PermissionBloc::onInit, bloc::Policy::restartable());
    on<PermissionToEdit>(&PermissionBloc::onToEdit);
    on<ChangeOption>(&PermissionBloc::onChangeOption);
    on<ChangeSelectedRole>(&PermissionBloc::onChangeSelectedRole);
    on<PermissionCancelEdit>(&PermissionBloc::onCancelEdit);
    on<SaveEdit>(&PermissionBloc::onSaveEdit, bloc::Policy::droppable());
    add(InitPermissionEvent{});
}

bool PermissionBloc::isEqual() const
{
    return !m_previous || m_previous->itemsKey() == state().itemsKey();
}

QCoro::Task<> PermissionBloc::onInit(InitPermissionEvent, Emitter out)
{
    const QString role = state().role.id;
    if (role.isEmpty()) {
        co_return;
    }
    auto call = app_api::AreaService().areaRolePrivileges(role, m_identity.uid(), m_identity.signature());
    const http_api::ApiResponse response = co_await std::move(call);
    // Another role may have been chosen while this one loaded: its own load answers for it.
    if (out.isDone() || state().role.id != role || !response.data || !response.data->is_array()) {
        co_return;
    }
    PermissionState next = state();
    next.permission = areaPermissionItemFormJson(*response.data);
    m_previous = next;
    out(next);
}

void PermissionBloc::onToEdit(PermissionToEdit, Emitter out)
{
    PermissionState next = state();
    next.status = AuthorityItemStatus::editor;
    out(next);
}

void PermissionBloc::onChangeOption(ChangeOption event, Emitter out)
{
    PermissionState next = state();
    for (AreaPermissionItem &item : next.permission) {
        if (item.id == event.id) {
            item = item.copyWith(event.active);
        }
    }
    out(next);
}

void PermissionBloc::onChangeSelectedRole(ChangeSelectedRole event, Emitter out)
{
    PermissionState next = state();
    next.role = event.role;
    next.status = AuthorityItemStatus::display;
    // The shown items stay until the new role's answer; they are not unsaved edits of it.
    if (m_previous) {
        next.permission = m_previous->permission;
    }
    out(next);
    add(InitPermissionEvent{});
}

void PermissionBloc::onCancelEdit(PermissionCancelEdit, Emitter out)
{
    PermissionState next = state();
    next.status = AuthorityItemStatus::display;
    next.permission = m_previous ? m_previous->permission : QList<AreaPermissionItem>();
    out(next);
}

QCoro::Task<> PermissionBloc::onSaveEdit(SaveEdit event, Emitter out)
{
    const PermissionState saving = state();
    QList<AreaPermissionItem> active;
    for (const AreaPermissionItem &item : saving.permission) {
        if (item.active) {
            active.append(item);
        }
    }
    auto call = app_api::AreaService().editRolePrivilege(areaPermissionItemToJson(active), event.area, saving.role.id,
                                                          m_identity.uid(), m_identity.signature());
    const http_api::ApiResponse response = co_await std::move(call);
    if (out.isDone() || !response.status || state().role.id != saving.role.id) {
        co_return;
    }
    // What was saved is the new snapshot; edits made while the answer travelled stay edits.
    PermissionState saved = saving;
    saved.status = AuthorityItemStatus::display;
    m_previous = saved;
    PermissionState next = state();
    next.status = AuthorityItemStatus::display;
    if (next.itemsKey() != saved.itemsKey()) {
        next.status = AuthorityItemStatus::editor;
    }
    out(next);
}

} // namespace zeph
