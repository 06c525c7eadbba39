#include "http_api/api_error.h"

#include "http_api/api_header.h"

#include <QMetaObject>

namespace http_api {

QString toString(ApiResponseError error)
{
    switch (error) {
    case ApiResponseError::unknown: return QStringLiteral("ApiResponseError.unknown");
    case ApiResponseError::cSignNotCorrect: return QStringLiteral("ApiResponseError.cSignNotCorrect");
    case ApiResponseError::headerIsMissing: return QStringLiteral("ApiResponseError.headerIsMissing");
    case ApiResponseError::parameterNotCorrect: return QStringLiteral("ApiResponseError.parameterNotCorrect");
    case ApiResponseError::requestMethodNotCorrect: return QStringLiteral("ApiResponseError.requestMethodNotCorrect");
    case ApiResponseError::signatureOutdated: return QStringLiteral("ApiResponseError.signatureOutdated");
    case ApiResponseError::serverError: return QStringLiteral("ApiResponseError.serverError");
    }
    return QStringLiteral("ApiResponseError.unknown");
}

QString ApiErrorEvent::signature() const { return ApiHeader::extractSignature(headers); }
QString ApiErrorEvent::uid() const { return ApiHeader::extractUid(headers); }

void ApiErrorBroadcast::add(const ApiErrorEvent &event)
{
    QMetaObject::invokeMethod(this, [this, event] { Q_EMIT errorEvent(event); }, Qt::QueuedConnection);
}

} // namespace http_api
