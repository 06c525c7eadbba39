#pragma once

#include "http_api/api_error.h"
#include "http_api/api_response.h"
#include "http_api/app_http_client.h"
#include "logging/logger.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace http_api {

/// The four hooks the application installs at start; each may stay empty.
struct ApiHooks {
    /// A 200 answer whose envelope cannot be decoded (error text, stack trace text).
    std::function<void(const HttpResponse &, const QString &error, const QString &stackTrace)> onResponseError;
    /// A decoded 200 answer, for the response log.
    std::function<void(const HttpResponse &)> onLogHttpResponse;
    /// A non-empty envelope message to toast; `status` picks a success or an error toast.
    std::function<void(const QString &message, bool status)> onApiResponseToast;
    /// An envelope whose "error" is not empty.
    std::function<void(const HttpResponse &, const ResultInfoVO &)> onErrorMessage;
};

/// How `processResponse` treats a decoded answer.
struct ProcessOptions {
    std::chrono::milliseconds toastDelay{0};
    bool toastMessage = true;
};

/// The base of every REST endpoint group: URL and header building, the verbs (run on the HTTP
/// worker, 502 answers repeated), the error stream and the envelope decoding.
///
/// Endpoint objects hold no state and may be temporaries: everything a call needs from the
/// object is read before its first suspension.
class ApiBase : public AppHttpClientMixin {
public:
    virtual ~ApiBase() = default;

    [[nodiscard]] virtual QString serverUrl() const = 0;
    [[nodiscard]] virtual QString loggerName() const = 0;
    [[nodiscard]] logging::Logger logger() const { return logging::Logger(loggerName()); }
    void log(const QString &text) const;

    [[nodiscard]] QString getFullPath(const QString &path) const;
    [[nodiscard]] QUrl getFullUrl(const QString &path) const;
    /// Removes the null (absent) members from `query` itself, so a body encoded from the same
    /// map afterwards lacks them too; every value is percent-encoded.
    [[nodiscard]] QUrl getFullUrl(const QString &path, Json &query) const;
    [[nodiscard]] HeaderList buildHeaderJson(const std::optional<QString> &signature,
                                             const std::optional<QString> &uid) const;

    [[nodiscard]] QCoro::Task<HttpResponse> httpGet(QUrl url, HeaderList headers, int retryCount = 3) const;
    [[nodiscard]] QCoro::Task<HttpResponse> httpPost(QUrl url, QByteArray body, HeaderList headers,
                                                     bool disabledKeepAlive = false) const;
    [[nodiscard]] QCoro::Task<HttpResponse> httpPut(QUrl url, HeaderList headers,
                                                    std::optional<QByteArray> body = std::nullopt) const;
    [[nodiscard]] QCoro::Task<HttpResponse> httpPatch(QUrl url, HeaderList headers,
                                                      std::optional<QByteArray> body = std::nullopt) const;
    [[nodiscard]] QCoro::Task<HttpResponse> httpDelete(QUrl url, HeaderList headers) const;

    /// Decodes an answer on the caller's thread. Throws EnvelopeError (after the
    /// `onResponseError` hook) when a 200 body is not a valid envelope.
    [[nodiscard]] static ApiResponse processResponse(const HttpResponse &response, DataKind kind,
                                                     ProcessOptions options = {}, const QString &loggerName = {});

    /// Creates the process-wide error stream once (on the calling thread, the UI thread).
    static void init();
    /// Null before `init`.
    [[nodiscard]] static ApiErrorBroadcast *apiErrorEventStream();
    static void setHooks(ApiHooks hooks);
    static void setApiBaseUrl(const QString &url);
    static void setVersionBaseUrl(const QString &url);
    [[nodiscard]] static QString apiBaseUrl();
    [[nodiscard]] static QString versionBaseUrl();

    /// 502 answers are sent again after this (before scaling).
    static constexpr std::chrono::milliseconds kRetryInterval{3000};

    /// Test-only: no hooks, no bases; the error stream stays.
    static void resetForTest();

    /// The text a query value is sent as: numbers in decimal, booleans "true"/"false", a list
    /// as "[a, b]".
    [[nodiscard]] static QString queryText(const Json &value);

    /// A query map from the given members, absent ones included (dropped when the URL is built).
    [[nodiscard]] static Json params(std::initializer_list<std::pair<const char *, Json>> members);

    /// One endpoint call: where the parameters go and how the answer is treated.
    struct Call {
        QString method;
        QString path;
        std::optional<Json> query; ///< an object; null members are dropped
        std::optional<Json> body;  ///< encoded as JSON text (key order kept)
        DataKind kind = DataKind::any;
        std::optional<QString> uid;
        std::optional<QString> signature;
        ProcessOptions options;
        int retryCount = 3;
        bool disabledKeepAlive = false;

        [[nodiscard]] static Call make(const char *method, const char *path, DataKind kind = DataKind::any);
        Call &withQuery(Json query);
        Call &withBody(Json body);
        /// The same map as query and body.
        Call &withQueryAndBody(const Json &map);
        Call &withUser(const QString &uid, const QString &signature);
        Call &withToast(bool toast);
        Call &withToastDelay(std::chrono::milliseconds delay);
        Call &withRetryCount(int count);
        Call &oneOff();
    };

protected:
    [[nodiscard]] QCoro::Task<ApiResponse> call(Call call) const;

};

} // namespace http_api
