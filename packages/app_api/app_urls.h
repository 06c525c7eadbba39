#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace app_api {

/// The service's addresses: production values are build settings; with the switch
/// ZEPH_DEV_ENABLED_LOCAL on, the local values come from the switches. Every getter reads the
/// switches again; only the two bases kept by `keepBases` stay fixed for the run.
class AppUrls {
public:
    /// Raw switch value by name, none when unset.
    using SwitchSource = std::function<std::optional<QString>(const QString &name)>;
    /// Replaces where switches are read (tests); an empty function restores the switch table.
    static void setSwitchSource(SwitchSource source);

    [[nodiscard]] static QString apiHttpUrl();
    [[nodiscard]] static QString versionHttpUrl();
    [[nodiscard]] static QString goVersionApi();
    [[nodiscard]] static QString websocketUrl();
    [[nodiscard]] static QString goSocketIP();
    /// Throws std::invalid_argument when the local port switch is not a decimal integer.
    [[nodiscard]] static int goSocketPort();
    [[nodiscard]] static QString goSocketAddress();
    [[nodiscard]] static QString sentryDSN();
    /// The origin (scheme, host, written port) of the API base; throws std::invalid_argument
    /// when that base has no http(s) scheme or no host.
    [[nodiscard]] static QString serverEndpoint();

    /// Reads `apiHttpUrl` and `goVersionApi` once and keeps them as the process-wide REST bases.
    static void keepBases();

    // Group bases, built from the kept API base.
    [[nodiscard]] static QString goHttpApi();
    [[nodiscard]] static QString goDeviceApi();
    [[nodiscard]] static QString goDiscoverApi();
    [[nodiscard]] static QString goGeneralApi();
    [[nodiscard]] static QString goClientPersonApi();
    [[nodiscard]] static QString goPersonApi();
    [[nodiscard]] static QString goV1Api();
    [[nodiscard]] static QString goInviteApi();
    [[nodiscard]] static QString goInvitationRewardsApi();
    [[nodiscard]] static QString goWxLoginApi();
    [[nodiscard]] static QString goUserSubscribeAreaApi();
    [[nodiscard]] static QString goOtherLoginApi();
    [[nodiscard]] static QString goRobotApi();
    [[nodiscard]] static QString goRTCApi();
    [[nodiscard]] static QString goScreenShareApi();
    [[nodiscard]] static QString goScreenShareApiV2();
};

} // namespace app_api
