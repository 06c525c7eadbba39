#pragma once

#include "http_api/http_types.h"
#include "json_qt/json_qt.h"
#include "tracking_service/tracking_common_param.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace tracking_service {

/// Posts usage events. Process-wide configuration, set by the tracking provider at its creation.
class TrackingEventService {
public:
    /// The build's tracking base URL and access token.
    [[nodiscard]] static QString defaultHost();
    [[nodiscard]] static QString defaultAccessToken();

    static void configure(QString baseUrl, QString accessToken);
    [[nodiscard]] static QString baseUrl();
    [[nodiscard]] static bool hasAccessToken();

    /// Sends one event; does nothing while the base URL is empty. Throws
    /// http_api::TransportError when no answer arrives; the answer itself is not examined.
    static QCoro::Task<> eventPush(json_qt::Json data, QString event, TrackingCommonParam commonParam);
    /// The POST through the client kept for the run.
    static QCoro::Task<http_api::HttpResponse> post(QString url, QByteArray body, http_api::HeaderList headers);
};

} // namespace tracking_service
