#include "logic/bloc/create_edit_group/create_edit_group_bloc.h"

#include "app_api/area_service.h"
#include "constants/text_tools.h"
#include "http_api/api_response.h"
#include "service/account/auth_data_provider.h"

#include <QPointer>

namespace zeph {

bool CreateEditGroupState::canSave() const
{
    return !categoriesName.trimmed().isEmpty() && CharsetTool::charLength(categoriesName) <= kMaxNameLength;
}

QString CreateEditGroupState::nameToSend() const
{
    qsizetype end = categoriesName.size();
    while (end > 0 && categoriesName.at(end - 1).isSpace()) {
        --end;
    }
    return categoriesName.left(end);
}

CreateEditGroupBloc::CreateEditGroupBloc(AuthDataProvider &identity, QString areaId, Options options, QObject *parent)
    : Bloc(CreateEditGroupState{.categoriesName = std::move(options.categoriesName),
                                .editOrCreateState = options.editOrCreateState},
           parent)
    , m_identity(identity)
    , m_areaId(std::move(areaId))
    , m_groupId(std::move(options.groupId))
{
    on<UpdateCreateEditGroup>([this](UpdateCreateEditGroup event, Emitter out) {
        CreateEditGroupState next = state();
        next.categoriesName = std::move(event.name);
        out(next);
    });
    on<CreateGroupSubmit>(&CreateEditGroupBloc::onCreate, bloc::Policy::droppable());
    on<EditGroupSubmit>(&CreateEditGroupBloc::onEdit);
}

QCoro::Task<> CreateEditGroupBloc::onCreate(CreateGroupSubmit, Emitter out)
{
    if (!state().canSave() || state().createStatus == CreateStatus::succeeded) {
        co_return;
    }
    // The name as the service keeps it, so the new row reads as it will after a reload.
    const QString name = state().nameToSend();
    auto call = app_api::AreaService().createGroup(name, m_areaId, m_identity.uid(), m_identity.signature());
    const http_api::ApiResponse response = co_await std::move(call);
    if (out.isDone()) {
        co_return;
    }
    CreateEditGroupState next = state();
    QString id;
    if (response.status && response.data) {
        if (response.data->is_string()) {
            id = QString::fromStdString(response.data->get<std::string>());
        } else if (response.data->is_number_integer()) {
            id = QString::number(response.data->get<qint64>());
        }
    }
    if (id.isEmpty()) {
        next.createStatus = CreateStatus::failed;
    } else {
        next.createStatus = CreateStatus::succeeded;
        next.successChannelGroup = ChannelGroup{.id = id, .name = name, .groupExpanded = true, .children = {}};
    }
    out(next);
}

QCoro::Task<> CreateEditGroupBloc::onEdit(EditGroupSubmit, Emitter out)
{
    if (!state().canSave() || m_groupId.isEmpty()) {
        co_return;
    }
    auto call = app_api::AreaService().changeGroup(state().nameToSend(), m_groupId, m_areaId, m_identity.uid(),
                                                   m_identity.signature());
    const http_api::ApiResponse response = co_await std::move(call);
    if (out.isDone() || !response.status) {
        co_return;
    }
    CreateEditGroupState next = state();
    next.createStatus = CreateStatus::succeeded;
    out(next);
}

} // namespace zeph
