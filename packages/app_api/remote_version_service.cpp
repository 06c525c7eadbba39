#include "app_api/remote_version_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> RemoteVersionService::checkLatestAppVersion(QString version, QString versionNumber, QString commitId) const
{
    return call(Call::make("GET", "/software", DataKind::map)
                    .withQuery(params({{"version", version}, {"versionNumber", versionNumber}, {"commitId", commitId}}))
                    .withUser(QString(), QString()));
}

} // namespace app_api
