#pragma once

#include "http_api/http_types.h"

#include <QNetworkAccessManager>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace http_api {

/// Process-wide transport state: the shared keep-alive client (one per thread that runs
/// exchanges: the worker, or the UI thread with the worker off), counters and switches.
class AppHttpClient {
public:
    /// True: every exchange uses a one-off client.
    static void setKeepAliveDisabled(bool disabled);
    [[nodiscard]] static bool keepAliveDisabled();
    /// True: failed answers (400-599) are not handed to the failed-request reporter.
    static void setErrorReportingDisabled(bool disabled);
    [[nodiscard]] static bool errorReportingDisabled();
    /// Stands in for the error-reporting client's HTTP wrapper; may be called on the worker.
    static void setFailedRequestReporter(std::function<void(const HttpResponse &)> reporter);

    /// Every exchange gives up after this (before scaling); the time-out is a transport failure.
    static constexpr std::chrono::milliseconds kTransferTimeout{30000};

    [[nodiscard]] static int runningCount();
    [[nodiscard]] static qint64 totalCount();
    /// How many shared clients were made so far (one per thread at most).
    [[nodiscard]] static int sharedClientsMade();

    /// The shared client of the current thread, made on first use.
    [[nodiscard]] static QNetworkAccessManager *client();
    /// Ends every exchange still running on this thread's shared client with a transport error
    /// and deletes the client (the next exchange makes a new one). For shutdown while the
    /// application still runs, so the callers wind up while what they touch is still there.
    static void endSharedClient();
    /// A new client (the caller owns it), wrapped for failure reporting unless switched off.
    [[nodiscard]] static QNetworkAccessManager *createClient();

    /// Runs one exchange; throws TransportError when no HTTP answer arrives.
    [[nodiscard]] static QCoro::Task<HttpResponse> exchange(HttpRequest request);
};

/// A bare platform client: no time-outs of its own; aborts its running replies when deleted; proxies from the environment only when the
/// process environment holds ZEPH_USE_HTTP_PROXY=true exactly.
[[nodiscard]] QNetworkAccessManager *createHttpClient();

/// The verbs of the transport, shared by the REST base and direct users (image download).
class AppHttpClientMixin {
public:
    [[nodiscard]] static QCoro::Task<HttpResponse> sendGet(QUrl url, HeaderList headers = {});
    [[nodiscard]] static QCoro::Task<HttpResponse> sendPost(QUrl url, std::optional<QByteArray> body,
                                                            HeaderList headers, bool disabledKeepAlive = false);
    [[nodiscard]] static QCoro::Task<HttpResponse> sendPut(QUrl url, std::optional<QByteArray> body, HeaderList headers);
    [[nodiscard]] static QCoro::Task<HttpResponse> sendPatch(QUrl url, std::optional<QByteArray> body, HeaderList headers);
    [[nodiscard]] static QCoro::Task<HttpResponse> sendDelete(QUrl url, HeaderList headers);
};

} // namespace http_api
