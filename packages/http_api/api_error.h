#pragma once

#include "http_api/http_types.h"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace http_api {

enum class ApiResponseError {
    unknown,
    cSignNotCorrect,
    headerIsMissing,
    parameterNotCorrect,
    requestMethodNotCorrect,
    signatureOutdated,
    serverError,
};

/// "ApiResponseError.signatureOutdated", ...
[[nodiscard]] QString toString(ApiResponseError error);

/// Published for every answer other than 200.
struct ApiErrorEvent {
    ApiResponseError error = ApiResponseError::unknown;
    QUrl uri; ///< secret query values (code, phone, ...) masked
    HeaderList headers;

    [[nodiscard]] QString signature() const;
    [[nodiscard]] QString uid() const;
};

/// The process-wide stream of failed exchanges; listeners connect with a context object.
class ApiErrorBroadcast final : public QObject {
    Q_OBJECT
public:
    /// Delivers asynchronously, in the order added, on the broadcast's (the UI) thread.
    void add(const ApiErrorEvent &event);
Q_SIGNALS:
    void errorEvent(const http_api::ApiErrorEvent &event);
};

} // namespace http_api

Q_DECLARE_METATYPE(http_api::ApiErrorEvent)
