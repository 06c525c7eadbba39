#pragma once

#include "http_api/api_base.h"

#include <qcoro/qcorotask.h>

namespace zeph {

/// The HTTP start-up step: the worker, the REST client's values and its four hooks.
class ApiService {
public:
    /// Starts the HTTP worker (unless ZEPH_DEV_DISABLE_DISPATCHER), copies the switches, creates
    /// the error stream, sets the header values, hooks and the two kept base URLs.
    static QCoro::Task<> initHttpApi();

    /// An answer whose envelope cannot be decoded: debug toast and an error report.
    static void onResponseError(const http_api::HttpResponse &response, const QString &error,
                                const QString &stackTrace);
    /// An envelope with an error text: an error report and a debug toast.
    static void onErrorMessage(const http_api::HttpResponse &response, const http_api::ResultInfoVO &envelope);
    /// An envelope message: an error toast for a refused operation, a success toast otherwise.
    static void onApiResponseToast(const QString &message, bool status);
    /// The REST trace, when the HTTP log is on.
    static void onLogHttpResponse(const http_api::HttpResponse &response);
    /// Stands in for the error-reporting client's HTTP wrapper: one report per failing
    /// status and path in a run. Safe to call from the worker.
    static void onFailedRequest(const http_api::HttpResponse &response);

    /// The request's URL with its secrets masked, "null" without a request.
    [[nodiscard]] static QString reportedUrl(const http_api::HttpResponse &response);
};

} // namespace zeph
