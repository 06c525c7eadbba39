#include "logic/bloc/area_detail_basic/area_detail_basic_bloc.h"

#include "app_api/area_service.h"
#include "service/account/auth_data_provider.h"
#include "http_api/api_response.h"

#include <stdexcept>

namespace zeph {

AreaDetailBasicBloc::AreaDetailBasicBloc(AuthDataProvider &identity, QString areaId, QString areaName, QObject *parent)
    : Bloc(AreaDetailBasicState{std::move(areaName)}, parent)
    , m_identity(identity)
    , m_areaId(std::move(areaId))
{
    on<AreaDetailBasicChangeNameEvent>(&AreaDetailBasicBloc::onChangeName);
    on<AreaDetailBasicSubmitNameEvent>(&AreaDetailBasicBloc::onSubmitName);
    on<AreaDetailBasicGetResidueEvent>(&AreaDetailBasicBloc::onGetResidue);
}

void AreaDetailBasicBloc::onChangeName(AreaDetailBasicChangeNameEvent event, Emitter out)
{
    AreaDetailBasicState next = state();
    next.areaName = event.name;
    out(next);
}

QCoro::Task<> AreaDetailBasicBloc::onSubmitName(AreaDetailBasicSubmitNameEvent, Emitter out)
{
    const QString name = state().areaName.trimmed();
    const QString area = m_areaId;
    const QString uid = m_identity.uid();
    const QString signature = m_identity.signature();
    auto call = app_api::AreaService().editAreaName(name, area, uid, signature);
    const http_api::ApiResponse response = co_await std::move(call);
    if (out.isDone() || !response.status) {
        co_return;
    }
    AreaDetailBasicState next = state();
    next.createStatus = CreateStatus::succeeded;
    out(next);
}

QCoro::Task<> AreaDetailBasicBloc::onGetResidue(AreaDetailBasicGetResidueEvent, Emitter out)
{
    const QString area = m_areaId;
    const QString uid = m_identity.uid();
    const QString signature = m_identity.signature();
    auto call = app_api::AreaService().fetchNameCount(area, uid, signature);
    const http_api::ApiResponse response = co_await std::move(call);
    if (out.isDone() || !response.data || response.data->is_null()) {
        co_return;
    }
    if (!response.data->is_number_integer()) {
        throw std::runtime_error("the name count is not an integer");
    }
    AreaDetailBasicState next = state();
    next.residue = response.data->get<int>();
    out(next);
}

} // namespace zeph
