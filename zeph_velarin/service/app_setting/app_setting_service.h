#pragma once

#include "json_qt/json_qt.h"

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace http_api {
struct ApiResponse;
}

namespace zeph {

/// Values the service decides for the client (outside service ids, games, default area
/// pictures, the invitation activity), fetched once at start and read for the run.
class AppSettingService {
public:
    [[nodiscard]] static AppSettingService &instance();

    /// Up to three tries one after the other; a thrown request failure ends it at once.
    QCoro::Task<> getSetting();

    // A missing map, key or a value of another type gives the default.
    [[nodiscard]] QString agoraAppId() const;
    [[nodiscard]] QString captchaAppid() const;
    [[nodiscard]] QString gameJson() const;
    [[nodiscard]] QStringList areaDefaultAvatars() const;
    /// The map entries of "areaDefaultAvatars" (each an "url" and a "path").
    [[nodiscard]] QList<json_qt::Json> areaDefaultAvatarMaps() const;
    /// Hosts a profile picture of a sign-in partner may be fetched from ("avatarHosts").
    [[nodiscard]] QStringList avatarHosts() const;
    /// True exactly when "inviteActivitySwitchV2" is 2.
    [[nodiscard]] bool invitationRewardsEnabled() const;

    /// Test-only: no map, and `fetch` in place of the general settings request (empty: the real one).
    void resetForTest(std::function<QCoro::Task<http_api::ApiResponse>()> fetch = {});

private:
    AppSettingService() = default;
    std::optional<json_qt::Json> m_settings;
    std::function<QCoro::Task<http_api::ApiResponse>()> m_fetch;
};

} // namespace zeph
