#include "tracking_service/tracking_event_service.h"

#include "http_api/app_http_client.h"
#include "timing/durations.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <qcoro/qcoronetworkreply.h>

#ifndef WENDRO_TRACKING_HOST
#define WENDRO_TRACKING_HOST ""
#endif
#ifndef WENDRO_TRACKING_TOKEN
#define WENDRO_TRACKING_TOKEN ""
#endif

namespace tracking_service {

namespace {

constexpr std::chrono::milliseconds kTimeout{30000};

struct Config {
    QString baseUrl;
    QString token;
};

Config &config()
{
    static Config value;
    return value;
}

QNetworkAccessManager *keptClient()
{
    // A bare client: a failed answer must not reach the failed-request reporter, which would
    // see the token header.
    static QPointer<QNetworkAccessManager> client;
    if (client.isNull()) {
        client = http_api::createHttpClient();
    }
    return client;
}

} // namespace

QString TrackingEventService::defaultHost() { return QStringLiteral(WENDRO_TRACKING_HOST); }
QString TrackingEventService::defaultAccessToken() { return QStringLiteral(WENDRO_TRACKING_TOKEN); }

void TrackingEventService::configure(QString baseUrl, QString accessToken)
{
    config() = Config{std::move(baseUrl), std::move(accessToken)};
}

QString TrackingEventService::baseUrl() { return config().baseUrl; }
bool TrackingEventService::hasAccessToken() { return !config().token.isEmpty(); }

QCoro::Task<> TrackingEventService::eventPush(json_qt::Json data, QString event, TrackingCommonParam commonParam)
{
    const Config current = config();
    if (current.baseUrl.isEmpty()) {
        co_return;
    }
    json_qt::Json body = json_qt::Json::object();
    body["event"] = event;
    body["data"] = json_qt::dump(data);
    http_api::HeaderList headers;
    const json_qt::Json common = commonParam.toJson();
    for (auto it = common.begin(); it != common.end(); ++it) {
        headers.append({QString::fromStdString(it.key()), QString::fromStdString(it.value().get<std::string>())});
    }
    headers.append({QStringLiteral("Wendro-Token"), current.token});
    auto request = post(current.baseUrl + QStringLiteral("/event/push"), json_qt::dumpBytes(body), headers);
    co_await std::move(request);
}

QCoro::Task<http_api::HttpResponse> TrackingEventService::post(QString url, QByteArray body,
                                                               http_api::HeaderList headers)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=utf-8"));
    for (const auto &header : headers) {
        request.setRawHeader(header.first.toUtf8(), header.second.toUtf8());
    }
    request.setTransferTimeout(int(timing::scaledGuard(kTimeout).count()));
    QNetworkReply *reply = keptClient()->post(request, body);
    co_await qCoro(reply).waitForFinished();
    http_api::HttpResponse response;
    response.statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.body = reply->readAll();
    const auto error = reply->error();
    const QString errorText = reply->errorString();
    reply->deleteLater();
    if (response.statusCode == 0 && error != QNetworkReply::NoError) {
        throw http_api::TransportError(error == QNetworkReply::OperationCanceledError
                                           ? http_api::TransportError::Kind::timeout
                                           : http_api::TransportError::Kind::network,
                                       errorText);
    }
    co_return response;
}

} // namespace tracking_service
