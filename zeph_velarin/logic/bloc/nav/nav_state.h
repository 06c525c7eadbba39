#pragma once

#include <QString>
#include <QtGlobal>

namespace zeph {

/// Route strings of the main window and readers of their query parameters.
namespace NavRoutes {
inline const QString discovery = QStringLiteral("/discovery");
inline const QString areaDetail = QStringLiteral("/area/detail");
inline const QString areaSetting = QStringLiteral("/area/setting");
inline const QString channelSetting = QStringLiteral("/area/channel/setting");

/// "/area/detail?areaId=" + the id.
[[nodiscard]] QString areaDetailOf(const QString &areaId);
/// The query parameter `key` of `route`, empty when absent. Empty pairs are skipped, so the
/// doubled "&&" of the channel settings route reads like a single one.
[[nodiscard]] QString queryParameter(const QString &route, const QString &key);
[[nodiscard]] inline QString areaIdOf(const QString &route) { return queryParameter(route, QStringLiteral("areaId")); }
[[nodiscard]] inline QString channelIdOf(const QString &route) { return queryParameter(route, QStringLiteral("channelId")); }
} // namespace NavRoutes

/// Which page the main window shows, where `NavBack` returns to, the unsaved-changes lock and
/// whether the floating voice window is the current form. The previous route takes no part in
/// equality, so a change of it alone is not published.
struct NavState {
    QString route = NavRoutes::discovery;
    /// Milliseconds since the epoch of the last refused navigation; a new non-zero value shakes
    /// the main window.
    qint64 shakeTime = 0;
    bool isVoiceFloatingWindow = false;
    QString previousRoute = NavRoutes::discovery;
    bool isLock = false;
    QString lockResult;

    friend bool operator==(const NavState &a, const NavState &b)
    {
        return a.route == b.route && a.isLock == b.isLock && a.lockResult == b.lockResult && a.shakeTime == b.shakeTime
            && a.isVoiceFloatingWindow == b.isVoiceFloatingWindow;
    }

    [[nodiscard]] bool isArea() const { return route.startsWith(QLatin1String("/area")); }
    [[nodiscard]] bool isAreaDetail() const { return route.startsWith(QLatin1String("/area/detail")); }
    [[nodiscard]] bool isAreaSetting() const { return route.startsWith(QLatin1String("/area/setting")); }
    [[nodiscard]] bool isChannelSetting() const { return route.startsWith(QLatin1String("/area/channel/setting")); }
    [[nodiscard]] bool isChat() const { return route.startsWith(QLatin1String("/chat")); }
    [[nodiscard]] bool isChatFriend() const { return route.startsWith(QLatin1String("/chat/friend")); }
    [[nodiscard]] bool isDiscovery() const { return route.startsWith(QLatin1String("/discovery")); }
    [[nodiscard]] bool isSetting() const { return route.startsWith(QLatin1String("/setting")); }
    [[nodiscard]] bool isSystemSetting() const { return route.startsWith(QLatin1String("/setting/system")); }
    [[nodiscard]] bool isNotificationSetting() const { return route.startsWith(QLatin1String("/setting/notification")); }
    [[nodiscard]] bool isVoiceSetting() const { return route.startsWith(QLatin1String("/setting/voice")); }
    [[nodiscard]] bool isVip() const { return route.startsWith(QLatin1String("/setting/vip")); }
    [[nodiscard]] bool isInvitationRewards() const { return route.startsWith(QLatin1String("/setting/invite")); }
    [[nodiscard]] bool isPrivacySetting() const { return route.startsWith(QLatin1String("/setting/privacy")); }
    [[nodiscard]] bool isAccountSetting() const { return route.startsWith(QLatin1String("/setting/accountSetting")); }
    [[nodiscard]] bool isChangeLog() const { return route.startsWith(QLatin1String("/setting/changeLog")); }
    /// The "areaId" of the route, empty when absent.
    [[nodiscard]] QString nowAreaId() const { return NavRoutes::areaIdOf(route); }
};

} // namespace zeph
