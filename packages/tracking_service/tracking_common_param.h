#pragma once

#include "json_qt/json_qt.h"

#include <QString>

namespace tracking_service {

/// The headers that identify user, device and version on every usage event.
struct TrackingCommonParam {
    QString user;
    QString device;
    QString version;
    QString versionNo;
    QString optTime;
    QString appId = QStringLiteral("001");

    /// Header name to value: "Wendro-Uid", "Wendro-Device", "Wendro-Version", "Wendro-VersionNo",
    /// "Wendro-OptTime", "Wendro-App-Id", in this order.
    [[nodiscard]] json_qt::Json toJson() const;
    friend bool operator==(const TrackingCommonParam &, const TrackingCommonParam &) = default;
};

} // namespace tracking_service
