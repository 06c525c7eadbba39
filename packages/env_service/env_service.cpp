#include "env_service/env_service.h"

#include "env_service/env_table.h"

#include <QProcessEnvironment>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>

namespace env_service {

namespace {

std::optional<QString> raw(const QString &name)
{
    return EnvTable::instance().value(name);
}

int intOr(const QString &name, int fallback)
{
    const auto value = EnvService::getEnvironmentNumber(name);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(*value);
}

// "http://user:secret@host:8080" -> "http://host:8080"; a value that is not such a URL stays.
QString withoutCredentials(const QString &value)
{
    const qsizetype at = value.lastIndexOf(QLatin1Char('@'));
    if (at < 0) {
        return value;
    }
    const qsizetype scheme = value.indexOf(QStringLiteral("://"));
    const qsizetype userStart = scheme >= 0 && scheme < at ? scheme + 3 : 0;
    return value.left(userStart) + value.mid(at + 1);
}

} // namespace

std::optional<QString> EnvService::getEnvironment(const QString &name)
{
    const auto value = raw(name);
    if (!value) {
        return std::nullopt;
    }
    return value->trimmed();
}

bool EnvService::getEnvironmentBool(const QString &name)
{
    return raw(name) == QStringLiteral("true");
}

std::optional<qint64> EnvService::getEnvironmentNumber(const QString &name)
{
    const auto value = raw(name);
    if (!value) {
        return std::nullopt;
    }
    // Decimal only: no white space, no "0x", a leading sign allowed.
    for (qsizetype i = 0; i < value->size(); ++i) {
        const QChar c = value->at(i);
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+')))) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const qint64 number = value->toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<double> EnvService::getEnvironmentReal(const QString &name)
{
    const auto value = getEnvironment(name);
    if (!value) {
        return std::nullopt;
    }
    bool ok = false;
    const double number = value->toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

bool EnvService::textTrue(const QString &name)
{
    return getEnvironment(name) == QStringLiteral("true");
}

QString EnvService::dump()
{
    QStringList parts;
    for (const auto &[name, value] : EnvTable::instance().table().entries()) {
        const bool proxy = name.toUpper().endsWith(QStringLiteral("PROXY"));
        if (name.startsWith(QStringLiteral("ZEPH")) || proxy) {
            parts.append(name + QLatin1Char(':') + (proxy ? withoutCredentials(value) : value));
        }
    }
    return parts.join(QStringLiteral("; "));
}

bool EnvService::useHttpProxy()
{
    return EnvTable::instance().processValue(QStringLiteral("ZEPH_USE_HTTP_PROXY")) == QStringLiteral("true");
}

bool EnvService::disableAutoUpdate() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_AUTO_UPDATE_DISABLED")); }
bool EnvService::enabledDebugToast() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_DEBUG_TOAST")); }
bool EnvService::disabledAGC() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_DISABLED_AGC")); }
bool EnvService::disabledElectronWebviewClose() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_DISABLED_ELECTRON_WEBVIEW_CLOSE")); }
bool EnvService::disabledLocalAccompaniment() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_DISABLED_LOCAL_ACCOMPANIMENT")); }
bool EnvService::disabledSingleInstanced() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_DISABLED_SINGLE_INSTANCED")); }
bool EnvService::disableDispatcher() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_DISABLE_DISPATCHER")); }
bool EnvService::disableHide() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_DISABLE_HIDE")); }
bool EnvService::disableHttpKeepAlive() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_DISABLE_HTTP_KEEP_ALIVE")); }
bool EnvService::disableSentry() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_DISABLE_SENTRY")); }
bool EnvService::disableSentryLogging() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_DISABLE_SENTRY_LOGGING")); }
bool EnvService::disableUploadDifferentUsers() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_DISABLE_UPLOAD_DIFFERENT_USERS")); }
bool EnvService::enabledBlocLog() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_BLOC_LOG")); }
bool EnvService::enabledColorfulChatView() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_COLORFUL_CHAT_VIEW")); }
bool EnvService::enableForceNavSizedBox() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_FORCE_NAV_SIZED_BOX")); }
bool EnvService::enableForceRouteSizedBox() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_FORCE_ROUTE_SIZED_BOX")); }
bool EnvService::enableForceVoiceFloatingWindowSizedBox() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_FORCE_VOICE_FLOATING_WINDOW_SIZED_BOX")); }
bool EnvService::enabledHttpLog() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_HTTP_LOG")); }
bool EnvService::enabledKTV() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_KTV")); }
bool EnvService::enabledLocal() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_LOCAL")); }
bool EnvService::enabledFileLog() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_LOG_TO_FILE")); }
bool EnvService::enableMusicBot() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_MUSIC_BOT")); }
bool EnvService::enableOnlyVoiceFloatingWindow() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_ONLY_VOICE_FLOATING_WINDOW")); }
bool EnvService::enabledPerformanceOverlay() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_PERFORMANCE_OVERLAY")); }
bool EnvService::enabledScrollTargetMessage() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_SCROLL_TARGET_MESSAGE")); }
bool EnvService::enabledSdkLog() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_SDK_LOG")); }
bool EnvService::enabledSocketLog() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_SOCKET_LOG")); }
bool EnvService::enabledTimer() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_TIMER")); }
bool EnvService::enabledRtcLog() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_TRTC_LOG")); }
bool EnvService::enabledRtcVender() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_VENDER")); }
bool EnvService::enabledWebSocket() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_WEBSOCKET")); }
bool EnvService::enableChattingMeetBottom() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLE_CHATTING_MEET_BOTTOM")); }
bool EnvService::enableMixerMoreActions() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLE_MIXER_MORE_ACTIONS")); }
bool EnvService::enableMoreError() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLE_MORE_ERROR")); }
bool EnvService::enableOnboardAreaStep() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLE_ON_BOARD_AREA_STEP")); }
bool EnvService::enableQuitVoiceWhenSocketLost() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLE_QUIT_VOICE_WHEN_SOCKET_LOST")); }
bool EnvService::forcedAgora() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_FORCED_AGORA")); }
bool EnvService::forcedTRTC() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_FORCED_TRTC")); }
bool EnvService::forceBottomUpChatView() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_FORCE_BOTTOM_UP_CHAT_VIEW")); }
bool EnvService::forceChannelListPolling() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_FORCE_CHANNEL_LIST_POLLING")); }
bool EnvService::forceChannelMemberPolling() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_FORCE_CHANNEL_MEMBER_POLLING")); }
bool EnvService::forceCleanInteractionStickerMemory() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_FORCE_CLEAN_INTERACTION_STICKER_MEMORY")); }
bool EnvService::forceRelationshipPolling() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_FORCE_RELATIONSHIP_POLLING")); }
bool EnvService::forceShowTeamUpTimeByMinute() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_FORCE_SHOW_TEAM_UP_TIME_BY_MINUTE")); }
bool EnvService::removeSystemTextScaling() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_REMOVE_SYSTEM_TEXT_SCALING")); }
bool EnvService::enabledDebugSocketConnection() { return getEnvironmentBool(QStringLiteral("ZEPH_DEV_SOCKET_BANNER")); }
bool EnvService::disableInputFix() { return getEnvironmentBool(QStringLiteral("ZEPH_DISABLE_INPUT_FIX")); }
bool EnvService::disableLocalHttpServer() { return getEnvironmentBool(QStringLiteral("ZEPH_DISABLE_LOCAL_HTTP_SERVER")); }
bool EnvService::disableScreenShare() { return getEnvironmentBool(QStringLiteral("ZEPH_DISABLE_SCREEN_SHARE")); }
bool EnvService::disableScreenShareBorder() { return getEnvironmentBool(QStringLiteral("ZEPH_DISABLE_SCREEN_SHARE_BORDER")); }
bool EnvService::disableScreenShareSavePerformance() { return getEnvironmentBool(QStringLiteral("ZEPH_DISABLE_SCREEN_SHARE_SAVE_PERFORMANCE")); }
bool EnvService::disableWindowWrapper() { return getEnvironmentBool(QStringLiteral("ZEPH_DISABLE_WINDOW_WRAPPER")); }
bool EnvService::enableAgoraInfoLog() { return getEnvironmentBool(QStringLiteral("ZEPH_ENABLE_AGORA_INFO_LOG")); }
bool EnvService::enableCheckChannelVoiceMember() { return getEnvironmentBool(QStringLiteral("ZEPH_ENABLE_CHECK_CHANNEL_VOICE_MEMBER")); }
bool EnvService::enabledImagePreviewerV2() { return getEnvironmentBool(QStringLiteral("ZEPH_ENABLE_IMAGE_PREVIEWER_V2")); }
bool EnvService::enableVoiceFloatingWindowTestOneHundredPerson() { return getEnvironmentBool(QStringLiteral("ZEPH_ENABLE_VOICE_FLOATING_WINDOW_TEST_ONE_HUNDRED_PERSON")); }
bool EnvService::forceCloseLowMemoryInMainWindow() { return getEnvironmentBool(QStringLiteral("ZEPH_FORCE_CLOSE_LOW_MEMORY_IN_MAIN_WINDOW")); }
bool EnvService::enableVoiceSettingDebug() { return textTrue(QStringLiteral("ZEPH_DEV_ADV_VOICE_SETTING")); }
bool EnvService::enabledIMToast() { return textTrue(QStringLiteral("ZEPH_DEV_ENABLED_IM_TOAST")); }
bool EnvService::enabledMessageStateDebug() { return textTrue(QStringLiteral("ZEPH_DEV_ENABLED_MESSAGE_STATE")); }
bool EnvService::enabledMockIM() { return textTrue(QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM")); }
QString EnvService::blocLogKeywords() { return getEnvironment(QStringLiteral("ZEPH_DEV_BLOC_KEYWORDS")).value_or(QString()); }
QString EnvService::electronWebviewPort() { return getEnvironment(QStringLiteral("ZEPH_DEV_ELECTRON_WEBVIEW_PORT")).value_or(QString()); }
QString EnvService::forceSentryDSN() { return getEnvironment(QStringLiteral("ZEPH_DEV_FORCE_SENTRY_DSN")).value_or(QString()); }
QString EnvService::httpUrlKeywords() { return getEnvironment(QStringLiteral("ZEPH_DEV_HTTP_URL_KEYWORDS")).value_or(QString()); }
QString EnvService::sandBoxDirName() { return getEnvironment(QStringLiteral("ZEPH_DEV_SANDBOX_NAME")).value_or(QString()); }
QString EnvService::sandBoxDirPath() { return getEnvironment(QStringLiteral("ZEPH_DEV_SANDBOX_PATH")).value_or(QString()); }
QString EnvService::socketKeywords() { return getEnvironment(QStringLiteral("ZEPH_DEV_SOCKET_KEYWORDS")).value_or(QString()); }
QString EnvService::socketKeyType() { return getEnvironment(QStringLiteral("ZEPH_DEV_SOCKET_KEY_TYPE")).value_or(QString()); }
std::optional<QString> EnvService::fakeAppCommitID() { return getEnvironment(QStringLiteral("ZEPH_DEV_FAKE_COMMIT_ID")); }
std::optional<QString> EnvService::fakeAppVersion() { return getEnvironment(QStringLiteral("ZEPH_DEV_FAKE_VERSION")); }
std::optional<QString> EnvService::localGoHttpBaseUrl() { return getEnvironment(QStringLiteral("ZEPH_DEV_GO_HTTP_BASE")); }
std::optional<QString> EnvService::localGoSocketIP() { return getEnvironment(QStringLiteral("ZEPH_DEV_GO_SOCKET_IP")); }
std::optional<QString> EnvService::localGoSocketPort() { return getEnvironment(QStringLiteral("ZEPH_DEV_GO_SOCKET_PORT")); }
std::optional<QString> EnvService::trackingHttpBaseUrl() { return getEnvironment(QStringLiteral("ZEPH_DEV_TRACKING_HTTP_BASE")); }
std::optional<QString> EnvService::forceUpdateChannel() { return getEnvironment(QStringLiteral("ZEPH_DEV_UPDATE_CHANNEL")); }
std::optional<QString> EnvService::localVersionHttpBaseUrl() { return getEnvironment(QStringLiteral("ZEPH_DEV_VERSION_HTTP_BASE")); }
std::optional<QString> EnvService::localWebsocketUrl() { return getEnvironment(QStringLiteral("ZEPH_DEV_WEBSOCKET")); }
std::optional<QString> EnvService::webviewRunnerPath() { return getEnvironment(QStringLiteral("ZEPH_DEV_WEBVIEW_RUNNER_PATH")); }

int EnvService::enterRoomDelayTimeMilliseconds() { return intOr(QStringLiteral("ZEPH_DEV_ENTER_ROOM_DELAY_MS"), 1000); }
int EnvService::gameTrackInterval() { return std::max(0, intOr(QStringLiteral("ZEPH_DEV_GAME_TRACK_INTERVAL"), 30)); }
int EnvService::localAccompanimentVolumeMax() { return intOr(QStringLiteral("ZEPH_DEV_LOCAL_ACCOMPANIMENT_VOLUME_MAX"), 100); }
int EnvService::remoteVolumeMax() { return intOr(QStringLiteral("ZEPH_DEV_REMOTE_VOLUME_MAX"), 200); }
QString EnvService::remoteVolumeMaxText() { return getEnvironment(QStringLiteral("ZEPH_DEV_REMOTE_VOLUME_MAX")).value_or(QString()); }
double EnvService::talkingThreshold() { return getEnvironmentReal(QStringLiteral("ZEPH_DEV_TALK_THRESHOLD")).value_or(0.01); }
QString EnvService::talkingThresholdText() { return getEnvironment(QStringLiteral("ZEPH_DEV_TALK_THRESHOLD")).value_or(QString()); }

} // namespace env_service
