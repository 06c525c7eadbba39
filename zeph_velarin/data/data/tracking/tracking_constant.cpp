#include "data/data/tracking/tracking_constant.h"

#include "service/account/auth_data_provider.h"
#include "etc/version/version_service.h"
#include "service/platform/platform.h"

#include <QDateTime>

namespace zeph {

tracking_service::TrackingCommonParam TrackingConstant::commonParam()
{
    tracking_service::TrackingCommonParam param;
    param.user = AuthDataProvider::instance().uid();
    param.device = Platform::deviceId();
    param.version = VersionService::version();
    param.versionNo = QString::number(VersionService::versionNumber());
    param.optTime = QString::number(QDateTime::currentMSecsSinceEpoch());
    return param;
}

} // namespace zeph
