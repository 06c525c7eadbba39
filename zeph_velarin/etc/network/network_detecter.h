#pragma once

#include "etc/network/network_tools.h"

#include <QUrl>

#include <qcoro/qcorotask.h>

#include <memory>

namespace zeph {

/// Pings by URL and the start-up self-test that traces the route to the API host when only
/// the API host is unreachable.
class NetworkDetecter {
public:
    /// The public web site that tells "the API host is down" from "the user is offline".
    static inline const QUrl kDefaultPublicSite = QUrl(QStringLiteral("https://www.baidu.com"));

    /// The API base URL (from the URL table), and optionally the control site and the tools.
    static void configure(QUrl apiBaseUrl, QUrl publicSite = kDefaultPublicSite,
                          std::shared_ptr<NetworkTools> tools = nullptr);
    [[nodiscard]] static QUrl apiBaseUrl();
    [[nodiscard]] static QUrl publicSite();

    /// Whether every reply of `count` pings to the URL's host came without error; logged under
    /// "platform.network". False when no ping could be run.
    [[nodiscard]] static QCoro::Task<bool> ping(QUrl url, int count = 1);
    /// The start-up self-test; never throws.
    static QCoro::Task<> checkNetworkToServer();

    static void resetForTest();
};

} // namespace zeph
