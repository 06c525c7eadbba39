#include "logic/bloc/change_identity_name/change_identity_name_bloc.h"

#include "app_api/area_service.h"
#include "constants/text_tools.h"
#include "http_api/api_response.h"
#include "service/account/auth_data_provider.h"

namespace zeph {

QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) {
        --end;
    }
    return text.left(end);
}

QString ChangeIdentityNameState::nameToSend() const
{
    return withoutTrailingBlanks(roleDetail.name);
}

bool ChangeIdentityNameState::canSave() const
{
    const QString name = nameToSend();
    return !name.trimmed().isEmpty() && CharsetTool::charLength(name) <= kMaxNameLength;
}

ChangeIdentityNameBloc::ChangeIdentityNameBloc(AuthDataProvider &identity, AreaDetail area, AreaRole role, QObject *parent)
    : Bloc(ChangeIdentityNameState{std::move(area), std::move(role)}, parent)
    , m_identity(identity)
{
    on<ChangeIdentityNameTextEvent>(&ChangeIdentityNameBloc::onText);
    on<ChangeIdentityNameSubmitEvent>(&ChangeIdentityNameBloc::onSubmit, bloc::Policy::droppable());
}

void ChangeIdentityNameBloc::onText(ChangeIdentityNameTextEvent event, Emitter out)
{
    ChangeIdentityNameState next = state();
    next.roleDetail = next.roleDetail.copyWith(withoutTrailingBlanks(event.name));
    out(next);
}

QCoro::Task<> ChangeIdentityNameBloc::onSubmit(ChangeIdentityNameSubmitEvent, Emitter out)
{
    if (!state().canSave() || state().createStatus == CreateStatus::succeeded) {
        co_return;
    }
    const QString name = state().nameToSend();
    auto call = app_api::AreaService().editAreaRoleName(name, state().areaDetail.id, state().roleDetail.id,
                                                         m_identity.uid(), m_identity.signature());
    const http_api::ApiResponse response = co_await std::move(call);
    if (out.isDone() || !response.status) {
        co_return;
    }
    ChangeIdentityNameState next = state();
    next.roleDetail = next.roleDetail.copyWith(name);
    next.createStatus = CreateStatus::succeeded;
    out(next);
}

} // namespace zeph
