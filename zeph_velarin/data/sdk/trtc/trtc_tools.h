#pragma once

#include "data/models/voice_device.h"
#include "data/sdk/trtc/trtc_room_config.h"
#include "json_qt/json_qt.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace zeph {

/// The experimental calls whose name is the member's name.
enum class RtcApiCall { enableAudioAEC, enableAudioAGC, enableAudioANS };

[[nodiscard]] QString apiName(RtcApiCall call);

/// One speed-test result as the adapter logs and publishes it.
struct SpeedTestResult {
    QString line;
    /// Published when the text form of "rtt" is a whole number.
    std::optional<std::chrono::milliseconds> rtt;
};

/// Helpers of the voice engine adapter. UI thread only.
class TRTCTools {
public:
    /// The music robot's user id; unset or "" flags nobody as the robot.
    static std::optional<QString> musicRobot;
    [[nodiscard]] static bool isMusicRobot(const QString &userId);

    /// The room's configuration from the server's signature answer, or none when the answer
    /// failed or lacks an integer "appId" or a text "userSign".
    [[nodiscard]] static QCoro::Task<std::optional<TRTCRoomConfig>> getParam(QString channelId, QString signature,
                                                                            QString uid);
    /// The same decision over an answer's data.
    [[nodiscard]] static std::optional<TRTCRoomConfig> configFrom(const json_qt::Json &data, const QString &channelId,
                                                                  const QString &uid);

    /// {"api", "params"} in this order; "params" holds integers.
    [[nodiscard]] static json_qt::Json experimentalDocument(const QString &api,
                                                            std::initializer_list<std::pair<const char *, int>> params);
    /// An "enable" 1 or 0 and a "level" document of one of the audio processing calls.
    [[nodiscard]] static json_qt::Json switchDocument(RtcApiCall call, bool enabled, int levelWhenOn);

    /// The devices of a device-list answer, the first one copied in front as the default.
    [[nodiscard]] static QList<VoiceDevice> parseDeviceList(const json_qt::Json &answer);

    /// The line a speed-test payload logs, and its round trip.
    [[nodiscard]] static SpeedTestResult speedTest(const json_qt::Json &payload);

    /// A JSON value as text: a text as it is, anything else as its JSON form.
    [[nodiscard]] static QString textForm(const json_qt::Json &value);
    /// The whole number of a value's text form ("40", 40), or none ("4.5", 40.0, "x").
    [[nodiscard]] static std::optional<qint64> wholeNumber(const json_qt::Json &value);

    static void onError(const json_qt::Json &payload);
    static void onWarning(const QString &text);
};

} // namespace zeph
