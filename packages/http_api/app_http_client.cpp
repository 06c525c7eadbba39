#include "http_api/app_http_client.h"

#include "dispatcher/worker.h"
#include "http_api/redaction.h"
#include "logging/logger.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>

#include <qcoro/qcorotask.h>

#include <atomic>
#include <memory>

namespace http_api {

namespace {

std::atomic<bool> g_keepAliveDisabled{false};
std::atomic<bool> g_errorReportingDisabled{false};
std::atomic<int> g_running{0};
std::atomic<qint64> g_total{0};
std::atomic<int> g_sharedMade{0};

QMutex &reporterMutex()
{
    static QMutex mutex;
    return mutex;
}

std::function<void(const HttpResponse &)> &reporter()
{
    static std::function<void(const HttpResponse &)> instance;
    return instance;
}

thread_local QPointer<QNetworkAccessManager> t_sharedClient;
// The one-off clients of exchanges running on this thread (keep-alive off), ended with the shared one.
thread_local QList<QPointer<QNetworkAccessManager>> t_oneOffClients;

// The log facility belongs to the UI thread; records from the worker are skipped.
void logCount(const char *what)
{
    auto &root = logging::RootLogger::instance();
    if (QThread::currentThread() != root.thread() || !root.isLoggable(logging::Level::finest)) {
        return;
    }
    logging::Logger(QStringLiteral("http.client"))
        .finest(QStringLiteral("log %1 %2 / %3").arg(QLatin1String(what)).arg(g_running.load()).arg(g_total.load()));
}

// Marks a reply its client aborted on the way out, so its exchange says so instead of "timed out".
constexpr char kAbandoned[] = "zephAbandonedByClient";

/// Aborts the client's running replies before it deletes them: every exchange waiting on one
/// then ends with a transport error instead of waiting forever on a reply that is gone.
class EndingClient final : public QNetworkAccessManager {
public:
    ~EndingClient() override
    {
        if (t_sharedClient == this) {
            t_sharedClient.clear(); // an exchange started by a failing caller takes a new client
        }
        abandonRunning();
    }

    void abandonRunning()
    {
        const QList<QNetworkReply *> replies = findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly);
        QList<QPointer<QNetworkReply>> watched(replies.cbegin(), replies.cend());
        for (const QPointer<QNetworkReply> &reply : watched) {
            // A caller resumed by an earlier abort may have deleted this one already.
            if (reply && reply->isRunning()) {
                reply->setProperty(kAbandoned, true);
                reply->abort();
            }
        }
    }
};

class EnvironmentProxyFactory final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        return QNetworkProxyFactory::systemProxyForQuery(query);
    }
};

void reportIfFailed(const HttpResponse &response)
{
    if (g_errorReportingDisabled.load() || response.statusCode < 400 || response.statusCode > 599) {
        return;
    }
    std::function<void(const HttpResponse &)> report;
    {
        QMutexLocker lock(&reporterMutex());
        report = reporter();
    }
    if (report) {
        report(response);
    }
}

QCoro::Task<HttpResponse> send(QNetworkAccessManager *client, HttpRequest request)
{
    QNetworkRequest networkRequest(request.url);
    for (const auto &header : request.headers) {
        QByteArray value = header.second.toUtf8();
        if (value.isNull()) {
            value = QByteArray(""); // a null value would remove the header; the sign headers go out empty
        }
        networkRequest.setRawHeader(header.first.toUtf8(), value);
    }
    networkRequest.setTransferTimeout(static_cast<int>(timing::scaledGuard(AppHttpClient::kTransferTimeout).count()));
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The client is the reply's parent and deletes it when it goes first; otherwise the
    // reply goes with the exchange.
    QPointer<QNetworkReply> reply(
        request.body ? client->sendCustomRequest(networkRequest, request.method.toUtf8(), *request.body)
                     : client->sendCustomRequest(networkRequest, request.method.toUtf8()));
    const auto release = qScopeGuard([&reply] {
        if (reply) {
            reply->deleteLater();
        }
    });
    // Its finish, or its deletion when the client goes first (the library's own wait never
    // resumes then).
    if (reply && !reply->isFinished()) {
        timing::SignalWithin end(reply.data(), &QNetworkReply::finished);
        co_await end;
    }
    const QString where = Redaction::url(request.url);
    if (!reply || reply->property(kAbandoned).toBool()) {
        throw TransportError(TransportError::Kind::network, QStringLiteral("request abandoned: %1").arg(where));
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        const bool timedOut = reply->error() == QNetworkReply::OperationCanceledError
            || reply->error() == QNetworkReply::TimeoutError;
        throw TransportError(timedOut ? TransportError::Kind::timeout : TransportError::Kind::network,
                             timedOut ? QStringLiteral("request timed out: %1").arg(where)
                                      : QStringLiteral("request failed: %1: %2").arg(where, reply->errorString()));
    }
    HttpResponse response;
    response.statusCode = status.toInt();
    response.body = reply->readAll();
    response.request = std::move(request);
    co_return response;
}

} // namespace

void AppHttpClient::setKeepAliveDisabled(bool disabled) { g_keepAliveDisabled = disabled; }
bool AppHttpClient::keepAliveDisabled() { return g_keepAliveDisabled; }
void AppHttpClient::setErrorReportingDisabled(bool disabled) { g_errorReportingDisabled = disabled; }
bool AppHttpClient::errorReportingDisabled() { return g_errorReportingDisabled; }
int AppHttpClient::runningCount() { return g_running; }
qint64 AppHttpClient::totalCount() { return g_total; }
int AppHttpClient::sharedClientsMade() { return g_sharedMade; }

void AppHttpClient::setFailedRequestReporter(std::function<void(const HttpResponse &)> report)
{
    QMutexLocker lock(&reporterMutex());
    reporter() = std::move(report);
}

QNetworkAccessManager *createHttpClient()
{
    auto *client = new EndingClient;
    if (qgetenv("ZEPH_USE_HTTP_PROXY") == "true") {
        client->setProxyFactory(new EnvironmentProxyFactory);
    } else {
        client->setProxy(QNetworkProxy::NoProxy);
    }
    return client;
}

QNetworkAccessManager *AppHttpClient::createClient()
{
    // Failure reporting wraps the exchange (reportIfFailed) rather than the client object.
    return createHttpClient();
}

QNetworkAccessManager *AppHttpClient::client()
{
    if (t_sharedClient.isNull()) {
        QNetworkAccessManager *client = createClient();
        QThread *thread = QThread::currentThread();
        if (QCoreApplication::instance() != nullptr && thread == QCoreApplication::instance()->thread()) {
            client->setParent(QCoreApplication::instance());
        } else {
            QObject::connect(thread, &QThread::finished, client, &QObject::deleteLater);
        }

        t_sharedClient = client;
        ++g_sharedMade;
    }
    return t_sharedClient.data();
}

void AppHttpClient::endSharedClient()
{
    delete t_sharedClient.data();
    const QList<QPointer<QNetworkAccessManager>> oneOff = std::exchange(t_oneOffClients, {});
    for (const QPointer<QNetworkAccessManager> &client : oneOff) {
        if (auto *ending = dynamic_cast<EndingClient *>(client.data())) {
            ending->abandonRunning(); // its exchange owns it and deletes it when it unwinds
        }
    }
}

namespace {

// Keeps the running count right whether the exchange returns or throws.
class RunningGuard {
public:
    RunningGuard()
    {
        ++g_running;
        ++g_total;
        logCount("start");
    }
    ~RunningGuard()
    {
        --g_running;
        logCount("end");
    }
    RunningGuard(const RunningGuard &) = delete;
    RunningGuard &operator=(const RunningGuard &) = delete;
};

} // namespace

namespace {

// The worker's exchanges end when it is told to stop, while its loop still turns, so their
// callers unwind instead of staying suspended on a thread that has ended.
void endExchangesWhenTheWorkerStops()
{
    thread_local QPointer<dispatcher::Worker> t_hooked;
    dispatcher::Worker *worker = dispatcher::Worker::current();
    if (worker == nullptr || t_hooked == worker) {
        return;
    }
    t_hooked = worker;
    QObject::connect(worker, &dispatcher::Worker::stopping, worker, [] { AppHttpClient::endSharedClient(); });
}

} // namespace

QCoro::Task<HttpResponse> AppHttpClient::exchange(HttpRequest request)
{
    endExchangesWhenTheWorkerStops();
    auto guard = std::make_unique<RunningGuard>();
    const bool oneOff = g_keepAliveDisabled.load() || request.disabledKeepAlive;
    std::unique_ptr<QNetworkAccessManager> ownClient(oneOff ? createClient() : nullptr);
    QNetworkAccessManager *client = oneOff ? ownClient.get() : AppHttpClient::client();
    if (oneOff) {
        t_oneOffClients.removeAll(nullptr);
        t_oneOffClients.append(ownClient.get());
    }
    // Made before awaited: GCC 12 mishandles by-value arguments inside a co_await expression.
    auto exchangeTask = send(client, std::move(request));
    HttpResponse response = co_await std::move(exchangeTask);
    guard.reset();
    reportIfFailed(response);
    co_return response;
}

QCoro::Task<HttpResponse> AppHttpClientMixin::sendGet(QUrl url, HeaderList headers)
{
    return AppHttpClient::exchange({QStringLiteral("GET"), std::move(url), std::move(headers), std::nullopt, false});
}

QCoro::Task<HttpResponse> AppHttpClientMixin::sendPost(QUrl url, std::optional<QByteArray> body, HeaderList headers,
                                                       bool disabledKeepAlive)
{
    return AppHttpClient::exchange(
        {QStringLiteral("POST"), std::move(url), std::move(headers), std::move(body), disabledKeepAlive});
}

QCoro::Task<HttpResponse> AppHttpClientMixin::sendPut(QUrl url, std::optional<QByteArray> body, HeaderList headers)
{
    return AppHttpClient::exchange({QStringLiteral("PUT"), std::move(url), std::move(headers), std::move(body), false});
}

QCoro::Task<HttpResponse> AppHttpClientMixin::sendPatch(QUrl url, std::optional<QByteArray> body, HeaderList headers)
{
    return AppHttpClient::exchange(
        {QStringLiteral("PATCH"), std::move(url), std::move(headers), std::move(body), false});
}

QCoro::Task<HttpResponse> AppHttpClientMixin::sendDelete(QUrl url, HeaderList headers)
{
    return AppHttpClient::exchange(
        {QStringLiteral("DELETE"), std::move(url), std::move(headers), std::nullopt, false});
}

} // namespace http_api
