#pragma once

#include "http_api/http_types.h"

#include <QString>

#include <optional>

namespace http_api {

/// The fixed header family every REST request carries, in the order the server expects.
class ApiHeader {
public:
    /// Process-wide values, set once by the HTTP set-up at start.
    static void setAppVersion(const QString &version);
    static void setAppVersionNumber(const QString &number);
    static void setDeviceId(const QString &deviceId);
    static void setPlatform(const QString &platform);
    [[nodiscard]] static QString appVersion();
    [[nodiscard]] static QString appVersionNumber();
    [[nodiscard]] static QString deviceId();
    [[nodiscard]] static QString platform();

    /// "1.12.3" -> "1012003" (major * 1000000 + minor * 1000 + patch); "0" for unreadable parts.
    [[nodiscard]] static QString versionNumber(const QString &version);

    /// 15 headers, or 19 with uid and signature (an empty text counts as given).
    [[nodiscard]] static HeaderList build(const std::optional<QString> &signature, const std::optional<QString> &uid);
    [[nodiscard]] static QString extractSignature(const HeaderList &headers);
    [[nodiscard]] static QString extractUid(const HeaderList &headers);
};

} // namespace http_api
