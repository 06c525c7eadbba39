#include "data/data/provider_support.h"

#include "service/account/auth_data_provider.h"
#include "etc/error/error_service.h"
#include "service/path/path_service.h"
#include "logging/logger.h"

#include <QCryptographicHash>

#include <exception>
#include <stdexcept>

namespace zeph::providers {

QCoro::Task<std::optional<http_api::ApiResponse>> tryCall(std::function<QCoro::Task<http_api::ApiResponse>()> call)
{
    try {
        auto task = call();
        co_return co_await std::move(task);
    } catch (const std::exception &error) {
        // The failure text is for developers, not for a toast.
        logging::Logger(QStringLiteral("data.providers")).warning(QStringLiteral("request failed: ") + QString::fromUtf8(error.what()));
        co_return std::nullopt;
    }
}

QCoro::Task<http_api::ApiResponse> guarded(std::function<QCoro::Task<http_api::ApiResponse>()> call)
{
    auto attempt = tryCall(std::move(call));
    std::optional<http_api::ApiResponse> response = co_await std::move(attempt);
    co_return response ? std::move(*response) : http_api::ApiResponse();
}

json_qt::Json okData(const http_api::ApiResponse &response)
{
    if (!response.status || !response.data) {
        return json_qt::Json();
    }
    return *response.data;
}

void reportMalformed(const QString &key, const QString &detail)
{
    ErrorService::errorOnce(QStringLiteral("malformed ") + key, std::runtime_error("malformed server data"), detail);
}

QString md5Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString safePathSegment(const QString &id)
{
    return PathService::safePathSegment(id);
}

QString currentUid() { return AuthDataProvider::instance().uid(); }
QString currentSignature() { return AuthDataProvider::instance().signature(); }

} // namespace zeph::providers
