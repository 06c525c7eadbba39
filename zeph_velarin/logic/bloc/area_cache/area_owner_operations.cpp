#include "logic/bloc/area_cache/area_owner_operations.h"

#include "app_api/area_setting_service.h"
#include "constants/text_tools.h"
#include "service/account/auth_data_provider.h"
#include "http_api/api_response.h"

#include <exception>

namespace zeph {

namespace {

// A refused or failed call is an answer, never an exception.
QCoro::Task<http_api::ApiResponse> guardedCall(std::function<QCoro::Task<http_api::ApiResponse>()> call)
{
    try {
        auto task = call();
        co_return co_await std::move(task);
    } catch (const std::exception &) {
        co_return http_api::ApiResponse();
    }
}

} // namespace

AreaOwnerOperations::AreaOwnerOperations(AuthDataProvider &identity, QString areaId)
    : m_identity(identity)
    , m_areaId(std::move(areaId))
{
}

QString AreaOwnerOperations::answerMessage(const http_api::ApiResponse &response)
{
    if (response.data && response.data->is_object()) {
        const auto it = response.data->find("endTime");
        if (it != response.data->end() && it->is_number_integer()) {
            const qint64 endTime = it->get<qint64>();
            if (endTime != 0) {
                return IntTool::waitAfterEndTime(endTime);
            }
        }
    }
    return response.message;
}

QCoro::Task<AreaDeletingRet> AreaOwnerOperations::onAreaDeleting(AreaDeleting request) const
{
    const QString area = m_areaId;
    const QString uid = m_identity.uid();
    const QString signature = m_identity.signature();
    auto call = guardedCall([=] { return app_api::AreaSettingService().deleteArea(area, request.phone, request.code, uid, signature); });
    const http_api::ApiResponse response = co_await std::move(call);
    co_return AreaDeletingRet{response.status, answerMessage(response)};
}

QCoro::Task<AreaTransferRet> AreaOwnerOperations::onAreaOwnerTransfer(AreaOwnerTransfer request) const
{
    const QString area = m_areaId;
    const QString uid = m_identity.uid();
    const QString signature = m_identity.signature();
    auto call = guardedCall([=] {
        return app_api::AreaSettingService().transferArea(area, request.target, request.phone, request.code, uid, signature);
    });
    const http_api::ApiResponse response = co_await std::move(call);
    co_return AreaTransferRet{response.status, answerMessage(response)};
}

} // namespace zeph
