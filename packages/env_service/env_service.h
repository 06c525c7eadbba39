#pragma once

#include <QString>

#include <optional>

namespace env_service {

/// Typed getters of the switch table (`EnvTable`); every getter reads its switch at every call.
class EnvService {
public:
    /// The value trimmed at both ends; none when the switch is absent.
    [[nodiscard]] static std::optional<QString> getEnvironment(const QString &name);
    /// True exactly when the raw value is "true" (case-sensitive, no surrounding spaces).
    [[nodiscard]] static bool getEnvironmentBool(const QString &name);
    /// The raw value as a decimal integer (leading sign allowed); none when absent or not one.
    [[nodiscard]] static std::optional<qint64> getEnvironmentNumber(const QString &name);
    /// The trimmed value as a decimal real; none when absent or not a number.
    [[nodiscard]] static std::optional<double> getEnvironmentReal(const QString &name);
    /// The trimmed value equals "true".
    [[nodiscard]] static bool textTrue(const QString &name);

    /// Every entry whose name starts with "ZEPH" or, upper-cased, ends with "PROXY", in table
    /// order, as "name:value" joined by "; ". Credentials in proxy URLs are left out.
    [[nodiscard]] static QString dump();

    /// `ZEPH_USE_HTTP_PROXY`: read from the process environment only, exact "true".
    [[nodiscard]] static bool useHttpProxy();

    // bool switches: on only for the exact raw text "true".
    [[nodiscard]] static bool disableAutoUpdate();
    [[nodiscard]] static bool enabledDebugToast();
    [[nodiscard]] static bool disabledAGC();
    [[nodiscard]] static bool disabledElectronWebviewClose();
    [[nodiscard]] static bool disabledLocalAccompaniment();
    [[nodiscard]] static bool disabledSingleInstanced();
    [[nodiscard]] static bool disableDispatcher();
    [[nodiscard]] static bool disableHide();
    [[nodiscard]] static bool disableHttpKeepAlive();
    [[nodiscard]] static bool disableSentry();
    [[nodiscard]] static bool disableSentryLogging();
    [[nodiscard]] static bool disableUploadDifferentUsers();
    [[nodiscard]] static bool enabledBlocLog();
    [[nodiscard]] static bool enabledColorfulChatView();
    [[nodiscard]] static bool enableForceNavSizedBox();
    [[nodiscard]] static bool enableForceRouteSizedBox();
    [[nodiscard]] static bool enableForceVoiceFloatingWindowSizedBox();
    [[nodiscard]] static bool enabledHttpLog();
    [[nodiscard]] static bool enabledKTV();
    [[nodiscard]] static bool enabledLocal();
    [[nodiscard]] static bool enabledFileLog();
    [[nodiscard]] static bool enableMusicBot();
    [[nodiscard]] static bool enableOnlyVoiceFloatingWindow();
    [[nodiscard]] static bool enabledPerformanceOverlay();
    [[nodiscard]] static bool enabledScrollTargetMessage();
    [[nodiscard]] static bool enabledSdkLog();
    [[nodiscard]] static bool enabledSocketLog();
    [[nodiscard]] static bool enabledTimer();
    [[nodiscard]] static bool enabledRtcLog();
    [[nodiscard]] static bool enabledRtcVender();
    [[nodiscard]] static bool enabledWebSocket();
    [[nodiscard]] static bool enableChattingMeetBottom();
    [[nodiscard]] static bool enableMixerMoreActions();
    [[nodiscard]] static bool enableMoreError();
    [[nodiscard]] static bool enableOnboardAreaStep();
    [[nodiscard]] static bool enableQuitVoiceWhenSocketLost();
    [[nodiscard]] static bool forcedAgora();
    [[nodiscard]] static bool forcedTRTC();
    [[nodiscard]] static bool forceBottomUpChatView();
    [[nodiscard]] static bool forceChannelListPolling();
    [[nodiscard]] static bool forceChannelMemberPolling();
    [[nodiscard]] static bool forceCleanInteractionStickerMemory();
    [[nodiscard]] static bool forceRelationshipPolling();
    [[nodiscard]] static bool forceShowTeamUpTimeByMinute();
    [[nodiscard]] static bool removeSystemTextScaling();
    [[nodiscard]] static bool enabledDebugSocketConnection();
    [[nodiscard]] static bool disableInputFix();
    [[nodiscard]] static bool disableLocalHttpServer();
    [[nodiscard]] static bool disableScreenShare();
    [[nodiscard]] static bool disableScreenShareBorder();
    [[nodiscard]] static bool disableScreenShareSavePerformance();
    [[nodiscard]] static bool disableWindowWrapper();
    [[nodiscard]] static bool enableAgoraInfoLog();
    [[nodiscard]] static bool enableCheckChannelVoiceMember();
    [[nodiscard]] static bool enabledImagePreviewerV2();
    [[nodiscard]] static bool enableVoiceFloatingWindowTestOneHundredPerson();
    [[nodiscard]] static bool forceCloseLowMemoryInMainWindow();
    [[nodiscard]] static bool enabledSingleInstanced() { return !disabledSingleInstanced(); }
    // text-true switches: the trimmed value is "true".
    [[nodiscard]] static bool enableVoiceSettingDebug();
    [[nodiscard]] static bool enabledIMToast();
    [[nodiscard]] static bool enabledMessageStateDebug();
    [[nodiscard]] static bool enabledMockIM();
    // Text switches, trimmed; "" when absent.
    [[nodiscard]] static QString blocLogKeywords();
    [[nodiscard]] static QString electronWebviewPort();
    [[nodiscard]] static QString forceSentryDSN();
    [[nodiscard]] static QString httpUrlKeywords();
    [[nodiscard]] static QString sandBoxDirName();
    [[nodiscard]] static QString sandBoxDirPath();
    [[nodiscard]] static QString socketKeywords();
    [[nodiscard]] static QString socketKeyType();
    // Text switches, trimmed; none when absent.
    [[nodiscard]] static std::optional<QString> fakeAppCommitID();
    [[nodiscard]] static std::optional<QString> fakeAppVersion();
    [[nodiscard]] static std::optional<QString> localGoHttpBaseUrl();
    [[nodiscard]] static std::optional<QString> localGoSocketIP();
    [[nodiscard]] static std::optional<QString> localGoSocketPort();
    [[nodiscard]] static std::optional<QString> trackingHttpBaseUrl();
    [[nodiscard]] static std::optional<QString> forceUpdateChannel();
    [[nodiscard]] static std::optional<QString> localVersionHttpBaseUrl();
    [[nodiscard]] static std::optional<QString> localWebsocketUrl();
    [[nodiscard]] static std::optional<QString> webviewRunnerPath();
    // Fixed switches: always on; their switch has no effect.
    [[nodiscard]] static bool disableEnterRoomDelay() { return true; }
    [[nodiscard]] static bool disableLoadMusicBotAvatar() { return true; }
    [[nodiscard]] static bool enableCustomerMarkdownBuild() { return true; }
    [[nodiscard]] static bool enableNewRichText() { return true; }

    // Integer and real switches with their defaults.
    [[nodiscard]] static int enterRoomDelayTimeMilliseconds();
    /// Below 0 gives 0.
    [[nodiscard]] static int gameTrackInterval();
    [[nodiscard]] static int localAccompanimentVolumeMax();
    [[nodiscard]] static int remoteVolumeMax();
    /// The trimmed text of `ZEPH_DEV_REMOTE_VOLUME_MAX`, "" when absent.
    [[nodiscard]] static QString remoteVolumeMaxText();
    [[nodiscard]] static double talkingThreshold();
    /// The trimmed text of `ZEPH_DEV_TALK_THRESHOLD`, "" when absent.
    [[nodiscard]] static QString talkingThresholdText();
};

} // namespace env_service
