#include "http_api/api_base.h"

#include "dispatcher/dispatcher.h"
#include "http_api/api_header.h"
#include "http_api/redaction.h"
#include "timing/durations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <QUrlQuery>

#include <qcoro/qcorotimer.h>

namespace http_api {

namespace {

struct Shared {
    QMutex mutex;
    ApiHooks hooks;
    QString apiBase;
    QString versionBase;
    QPointer<ApiErrorBroadcast> broadcast;
};

Shared &shared()
{
    static Shared instance;
    return instance;
}

ApiHooks hooks()
{
    QMutexLocker lock(&shared().mutex);
    return shared().hooks;
}

std::optional<ApiResponseError> errorForStatus(int status, bool forEvent)
{
    switch (status) {
    case 400: return ApiResponseError::parameterNotCorrect;
    case 401: return ApiResponseError::cSignNotCorrect;
    case 403: return ApiResponseError::headerIsMissing;
    case 405: return ApiResponseError::requestMethodNotCorrect;
    case 428: return ApiResponseError::signatureOutdated;
    case 502: return ApiResponseError::serverError;
    case 500: return forEvent ? std::optional(ApiResponseError::serverError) : std::nullopt;
    default: return forEvent ? std::optional(ApiResponseError::unknown) : std::nullopt;
    }
}

// Runs on the worker: the exchange and its repeats while the server answers 502.
QCoro::Task<HttpResponse> sendWithRetry(HttpRequest request, int retryCount)
{
    // Tasks are made before they are awaited: GCC 12 destroys a by-value argument written
    // inside a co_await expression twice.
    auto first = AppHttpClient::exchange(request);
    HttpResponse response = co_await std::move(first);
    for (int repeat = 0; response.statusCode == 502 && repeat < retryCount; ++repeat) {
        co_await QCoro::sleepFor(timing::scaled(ApiBase::kRetryInterval));
        auto again = AppHttpClient::exchange(request);
        response = co_await std::move(again);
    }
    co_return response;
}

// Back on the caller's thread: one error event and a trace line for every answer but 200.
void afterExchange(const HttpResponse &response, const QString &loggerName)
{
    if (response.statusCode == 200) {
        return;
    }
    const ApiResponseError kind = *errorForStatus(response.statusCode, true);
    if (response.request) {
        if (auto *stream = ApiBase::apiErrorEventStream()) {
            // Listeners need the kind and the identity headers; secrets in the query stay out.
            stream->add({kind, QUrl(Redaction::url(response.request->url)), response.request->headers});
        }
    }
    if (!loggerName.isEmpty() && response.request) {
        logging::Logger(loggerName)
            .finer(QStringLiteral("%1 %2: %3 %4 ")
                       .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), response.request->method,
                            Redaction::url(response.request->url))
                       .arg(response.statusCode));
    }
}

QCoro::Task<HttpResponse> runVerb(HttpRequest request, int retryCount, QString loggerName)
{
    auto onWorker = dispatcher::Dispatcher::invoke<HttpResponse>(
        [request = std::move(request), retryCount]() { return sendWithRetry(request, retryCount); });
    HttpResponse response = co_await std::move(onWorker);
    afterExchange(response, loggerName);
    co_return response;
}

QCoro::Task<ApiResponse> perform(HttpRequest request, int retryCount, QString loggerName, DataKind kind,
                                 ProcessOptions options)
{
    auto verb = runVerb(std::move(request), retryCount, loggerName);
    const HttpResponse response = co_await std::move(verb);
    co_return ApiBase::processResponse(response, kind, options, loggerName);
}

} // namespace

void ApiBase::log(const QString &text) const
{
    logger().finer(text);
}

QString ApiBase::getFullPath(const QString &path) const
{
    return serverUrl() + path;
}

QUrl ApiBase::getFullUrl(const QString &path) const
{
    const QString fullPath = getFullPath(path);
    log(QStringLiteral("will request ") + Redaction::url(QUrl(fullPath)));
    return QUrl(fullPath);
}

QString ApiBase::queryText(const Json &value)
{
    if (value.is_string()) {
        return QString::fromStdString(value.get<std::string>());
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    }
    if (value.is_array()) {
        QStringList parts;
        for (const auto &item : value) {
            parts.append(queryText(item));
        }
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (value.is_null()) {
        return QStringLiteral("null");
    }
    return QString::fromStdString(value.dump());
}

QUrl ApiBase::getFullUrl(const QString &path, Json &query) const
{
    const QString fullPath = getFullPath(path);
    QUrl url(fullPath);
    url.setQuery(QString());
    url.setFragment(QString());
    QUrlQuery urlQuery;
    if (query.is_object()) {
        for (auto it = query.begin(); it != query.end();) {
            if (it->is_null()) {
                it = query.erase(it);
                continue;
            }
            // Fully encoded by hand: QUrlQuery alone would leave "+", "&" and "=" ambiguous.
            urlQuery.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(it.key()))),
                                  QString::fromLatin1(QUrl::toPercentEncoding(queryText(*it))));
            ++it;
        }
    }
    if (!urlQuery.isEmpty()) {
        url.setQuery(urlQuery);
    }
    log(QStringLiteral("will request ") + Redaction::url(QUrl(fullPath)));
    return url;
}

HeaderList ApiBase::buildHeaderJson(const std::optional<QString> &signature, const std::optional<QString> &uid) const
{
    return ApiHeader::build(signature, uid);
}

QCoro::Task<HttpResponse> ApiBase::httpGet(QUrl url, HeaderList headers, int retryCount) const
{
    return runVerb({QStringLiteral("GET"), std::move(url), std::move(headers), std::nullopt, false}, retryCount,
                   loggerName());
}

QCoro::Task<HttpResponse> ApiBase::httpPost(QUrl url, QByteArray body, HeaderList headers,
                                            bool disabledKeepAlive) const
{
    return runVerb({QStringLiteral("POST"), std::move(url), std::move(headers), std::move(body), disabledKeepAlive},
                   3, loggerName());
}

QCoro::Task<HttpResponse> ApiBase::httpPut(QUrl url, HeaderList headers, std::optional<QByteArray> body) const
{
    return runVerb({QStringLiteral("PUT"), std::move(url), std::move(headers), std::move(body), false}, 3,
                   loggerName());
}

QCoro::Task<HttpResponse> ApiBase::httpPatch(QUrl url, HeaderList headers, std::optional<QByteArray> body) const
{
    return runVerb({QStringLiteral("PATCH"), std::move(url), std::move(headers), std::move(body), false}, 3,
                   loggerName());
}

QCoro::Task<HttpResponse> ApiBase::httpDelete(QUrl url, HeaderList headers) const
{
    return runVerb({QStringLiteral("DELETE"), std::move(url), std::move(headers), std::nullopt, false}, 3,
                   loggerName());
}

ApiResponse ApiBase::processResponse(const HttpResponse &response, DataKind kind, ProcessOptions options,
                                     const QString &loggerName)
{
    ApiResponse result;
    result.response = response;
    if (response.statusCode != 200) {
        result.error = errorForStatus(response.statusCode, false);
        if (result.error && response.statusCode != 502 && !loggerName.isEmpty()) {
            logging::Logger(loggerName)
                .finer(QStringLiteral("http %1 %2").arg(response.statusCode).arg(toString(*result.error)));
        }
        return result;
    }
    const ApiHooks installed = hooks();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(response.body);
    if (decoder.hasError()) {
        throw EnvelopeError("answer body is not valid UTF-8");
    }
    ResultInfoVO envelope;
    try {
        envelope = ResultInfoVO::fromJsonStr(text, kind);
    } catch (const EnvelopeError &error) {
        if (installed.onResponseError) {
            installed.onResponseError(response, QString::fromUtf8(error.what()), QString());
        }
        throw;
    }
    if (installed.onLogHttpResponse) {
        installed.onLogHttpResponse(response);
    }
    if (options.toastMessage && !envelope.message.isEmpty() && installed.onApiResponseToast) {
        const QString message = envelope.message;
        const bool status = envelope.status;
        if (options.toastDelay.count() <= 0) {
            installed.onApiResponseToast(message, status);
        } else {
            auto toast = installed.onApiResponseToast;
            QTimer::singleShot(timing::scaled(options.toastDelay), QCoreApplication::instance(),
                               [toast, message, status] { toast(message, status); });
        }
    }
    if (!envelope.error.isEmpty() && installed.onErrorMessage) {
        installed.onErrorMessage(response, envelope);
    }
    result.data = envelope.data;
    result.status = envelope.status;
    result.message = envelope.message;
    result.content = std::move(envelope);
    return result;
}

void ApiBase::init()
{
    QMutexLocker lock(&shared().mutex);
    if (shared().broadcast.isNull()) {
        qRegisterMetaType<ApiErrorEvent>();
        auto *broadcast = new ApiErrorBroadcast;
        if (QCoreApplication::instance() != nullptr) {
            broadcast->setParent(QCoreApplication::instance());
        }
        shared().broadcast = broadcast;
    }
}

ApiErrorBroadcast *ApiBase::apiErrorEventStream()
{
    QMutexLocker lock(&shared().mutex);
    return shared().broadcast.data();
}

void ApiBase::setHooks(ApiHooks newHooks)
{
    QMutexLocker lock(&shared().mutex);
    shared().hooks = std::move(newHooks);
}

void ApiBase::setApiBaseUrl(const QString &url)
{
    QMutexLocker lock(&shared().mutex);
    shared().apiBase = url;
}

void ApiBase::setVersionBaseUrl(const QString &url)
{
    QMutexLocker lock(&shared().mutex);
    shared().versionBase = url;
}

QString ApiBase::apiBaseUrl()
{
    QMutexLocker lock(&shared().mutex);
    return shared().apiBase;
}

QString ApiBase::versionBaseUrl()
{
    QMutexLocker lock(&shared().mutex);
    return shared().versionBase;
}

void ApiBase::resetForTest()
{
    QMutexLocker lock(&shared().mutex);
    shared().hooks = {};
    shared().apiBase.clear();
    shared().versionBase.clear();
}

Json ApiBase::params(std::initializer_list<std::pair<const char *, Json>> members)
{
    Json object = Json::object();
    for (const auto &member : members) {
        object[member.first] = member.second;
    }
    return object;
}

ApiBase::Call ApiBase::Call::make(const char *method, const char *path, DataKind kind)
{
    Call call;
    call.method = QString::fromLatin1(method);
    call.path = QString::fromUtf8(path);
    call.kind = kind;
    return call;
}

ApiBase::Call &ApiBase::Call::withQuery(Json map)
{
    query = std::move(map);
    return *this;
}

ApiBase::Call &ApiBase::Call::withBody(Json value)
{
    body = std::move(value);
    return *this;
}

ApiBase::Call &ApiBase::Call::withQueryAndBody(const Json &map)
{
    query = map;
    body = map;
    return *this;
}

ApiBase::Call &ApiBase::Call::withUser(const QString &userId, const QString &userSignature)
{
    uid = userId;
    signature = userSignature;
    return *this;
}

ApiBase::Call &ApiBase::Call::withToast(bool toast)
{
    options.toastMessage = toast;
    return *this;
}

ApiBase::Call &ApiBase::Call::withToastDelay(std::chrono::milliseconds delay)
{
    options.toastDelay = delay;
    return *this;
}

ApiBase::Call &ApiBase::Call::withRetryCount(int count)
{
    retryCount = count;
    return *this;
}

ApiBase::Call &ApiBase::Call::oneOff()
{
    disabledKeepAlive = true;
    return *this;
}

QCoro::Task<ApiResponse> ApiBase::call(Call call) const
{
    // Everything from `this` is read here, before the first suspension.
    QUrl url;
    if (call.query) {
        url = getFullUrl(call.path, *call.query);
    } else {
        url = getFullUrl(call.path);
    }
    std::optional<QByteArray> body;
    if (call.body) {
        if (call.query && call.body->is_object()) {
            // "query and body" from one map: members dropped from the query are gone here too.
            for (auto it = call.body->begin(); it != call.body->end();) {
                if (it->is_null() && !call.query->contains(it.key())) {
                    it = call.body->erase(it);
                } else {
                    ++it;
                }
            }
        }
        body = json_qt::dumpBytes(*call.body);
    }
    HttpRequest request{call.method, url, buildHeaderJson(call.signature, call.uid), std::move(body),
                        call.disabledKeepAlive};
    const int retryCount = call.method == QLatin1String("GET") ? call.retryCount : 3;
    return perform(std::move(request), retryCount, loggerName(), call.kind, call.options);
}

} // namespace http_api
