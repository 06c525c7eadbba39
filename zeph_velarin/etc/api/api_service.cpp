#include "etc/api/api_service.h"

#include "app_api/app_urls.h"
#include "dispatcher/dispatcher.h"
#include "env_service/env_service.h"
#include "etc/error/error_service.h"
#include "etc/log/log_service.h"
#include "etc/toast/toast_service.h"
#include "etc/version/version_service.h"
#include "http_api/api_header.h"
#include "http_api/redaction.h"
#include "service/platform/platform.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QStringDecoder>

#include <stdexcept>

namespace zeph {

using env_service::EnvService;
using http_api::Redaction;

QString ApiService::reportedUrl(const http_api::HttpResponse &response)
{
    return response.request ? Redaction::url(response.request->url) : QStringLiteral("null");
}

QCoro::Task<> ApiService::initHttpApi()
{
    if (!EnvService::disableDispatcher()) {
        co_await dispatcher::Dispatcher::init();
    }
    http_api::AppHttpClient::setKeepAliveDisabled(EnvService::disableHttpKeepAlive());
    http_api::AppHttpClient::setErrorReportingDisabled(EnvService::disableSentry());
    http_api::AppHttpClient::setFailedRequestReporter(&ApiService::onFailedRequest);
    http_api::ApiBase::init();

    http_api::ApiHeader::setAppVersion(VersionService::version());
    http_api::ApiHeader::setAppVersionNumber(QString::number(VersionService::versionNumber()));
    http_api::ApiHeader::setDeviceId(Platform::deviceId());
    // The service knows desktop clients by this platform text.
    http_api::ApiHeader::setPlatform(QStringLiteral("windows"));
    http_api::ApiBase::setHooks({
        .onResponseError = &ApiService::onResponseError,
        .onLogHttpResponse = &ApiService::onLogHttpResponse,
        .onApiResponseToast = &ApiService::onApiResponseToast,
        .onErrorMessage = &ApiService::onErrorMessage,
    });
    app_api::AppUrls::keepBases();
}

void ApiService::onResponseError(const http_api::HttpResponse &response, const QString &error,
                                 const QString &stackTrace)
{
    const QString url = reportedUrl(response);
    ToastService::debugError(QStringLiteral("parse ") + url + QStringLiteral(" 出错"));
    ErrorService::error(std::runtime_error(error.toStdString()),
                        QStringLiteral("fromJsonStr url: ") + url + QLatin1Char(' ') + Redaction::bodyHint(response.body, Redaction::Side::answer),
                        stackTrace);
}

void ApiService::onErrorMessage(const http_api::HttpResponse &response, const http_api::ResultInfoVO &envelope)
{
    const QString reported = Redaction::bodyHint(json_qt::dumpBytes(envelope.toJson()), Redaction::Side::answer);
    ErrorService::error(std::runtime_error(reported.toStdString()),
                        QStringLiteral("url: ") + reportedUrl(response) + QStringLiteral(" errorMessage: ") + envelope.error);
    ToastService::debugError(envelope.error);
}

void ApiService::onApiResponseToast(const QString &message, bool status)
{
    if (status) {
        ToastService::success(message);
    } else {
        ToastService::error(message);
    }
}

void ApiService::onLogHttpResponse(const http_api::HttpResponse &response)
{
    LogService &log = LogService::instance();
    if (!log.httpLogOn()) {
        return;
    }
    HttpTraceRecord record;
    if (response.request) {
        record.url = Redaction::url(response.request->url);
        // The trace leaves the signature headers out itself; masking keeps them out of any other use.
        for (const auto &header : Redaction::headers(response.request->headers)) {
            record.requestHeaders.append(header);
        }
        if (response.request->body) {
            // The typed password or SMS code is masked; the answer keeps its result "code".
            record.requestBody = QString::fromUtf8(Redaction::body(*response.request->body, Redaction::Side::request));
        }
    }
    record.responseBody = QString::fromUtf8(Redaction::body(response.body, Redaction::Side::answer));
    log.logHttpResponse(record);
}

void ApiService::onFailedRequest(const http_api::HttpResponse &response)
{
    const int status = response.statusCode;
    const QString method = response.request ? response.request->method : QString();
    const QString path = response.request ? response.request->url.path() : QString();
    const QString url = reportedUrl(response);
    // The worker must not touch the reporting service: hand over to the UI thread.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [status, method, path, url] {
            ErrorService::errorOnce(QStringLiteral("http %1 %2 %3").arg(status).arg(method, path),
                                    std::runtime_error(QStringLiteral("HTTP %1").arg(status).toStdString()),
                                    QStringLiteral("failed request %1 %2").arg(method, url));
        },
        Qt::QueuedConnection);
}

} // namespace zeph
