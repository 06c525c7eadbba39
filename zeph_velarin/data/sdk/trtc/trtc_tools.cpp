#include "data/sdk/trtc/trtc_tools.h"

#include "app_api/rtc_service_audio.h"
#include "logging/logger.h"

#include <QSet>

#include <limits>

namespace zeph {

using json_qt::Json;

std::optional<QString> TRTCTools::musicRobot;

namespace {

const logging::Logger &toolsLog()
{
    static const logging::Logger log(QStringLiteral("trtc.tools"));
    return log;
}

} // namespace

QString apiName(RtcApiCall call)
{
    switch (call) {
    case RtcApiCall::enableAudioAEC: return QStringLiteral("enableAudioAEC");
    case RtcApiCall::enableAudioAGC: return QStringLiteral("enableAudioAGC");
    case RtcApiCall::enableAudioANS: return QStringLiteral("enableAudioANS");
    }
    return {};
}

bool TRTCTools::isMusicRobot(const QString &userId)
{
    // No robot known, or one without an id, is nobody.
    return musicRobot && !musicRobot->isEmpty() && userId.contains(*musicRobot);
}

QCoro::Task<std::optional<TRTCRoomConfig>> TRTCTools::getParam(QString channelId, QString signature, QString uid)
{
    auto request = app_api::RTCServiceAudio().getUserSig(uid, signature, std::nullopt, channelId);
    const http_api::ApiResponse response = co_await std::move(request);
    if (!response.status || !response.data) {
        co_return std::nullopt;
    }
    co_return configFrom(*response.data, channelId, uid);
}

std::optional<TRTCRoomConfig> TRTCTools::configFrom(const Json &data, const QString &channelId, const QString &uid)
{
    if (!data.is_object()) {
        return std::nullopt;
    }
    const auto appId = data.find("appId");
    const auto userSign = data.find("userSign");
    if (appId == data.end() || !appId->is_number_integer() || userSign == data.end() || !userSign->is_string()) {
        return std::nullopt;
    }
    const qint64 id = appId->get<qint64>();
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    TRTCRoomConfig config;
    config.appId = int(id);
    config.channelId = channelId;
    config.userId = uid;
    config.userSign = userSign->get<QString>();
    config.voiceQuality = json_qt::textOr(data, "voiceQuality");
    // An absent delay counts as low latency.
    config.isLowLatency = json_qt::textOr(data, "voiceDelay") != QLatin1String("STANDARD");
    return config;
}

Json TRTCTools::experimentalDocument(const QString &api, std::initializer_list<std::pair<const char *, int>> params)
{
    Json document = Json::object();
    document["api"] = api;
    Json values = Json::object();
    for (const auto &[key, value] : params) {
        values[key] = value;
    }
    document["params"] = std::move(values);
    return document;
}

Json TRTCTools::switchDocument(RtcApiCall call, bool enabled, int levelWhenOn)
{
    return experimentalDocument(apiName(call), {{"enable", enabled ? 1 : 0}, {"level", enabled ? levelWhenOn : 0}});
}

QList<VoiceDevice> TRTCTools::parseDeviceList(const Json &answer)
{
    QList<VoiceDevice> devices;
    const Json list = json_qt::arrayOr(answer, "deviceList");
    QSet<QString> seen;
    for (const Json &entry : list) {
        // An entry without an id cannot be chosen, and a repeated id would be two rows for one
        // device: the first of each id is kept.
        const QString id = json_qt::textOr(entry, "deviceId");
        if (id.isEmpty() || seen.contains(id)) {
            continue;
        }
        seen.insert(id);
        devices.append(VoiceDevice{id, json_qt::textOr(entry, "deviceName"), false});
    }
    if (!devices.isEmpty()) {
        devices.prepend(devices.first().copyWith());
    }
    return devices;
}

SpeedTestResult TRTCTools::speedTest(const Json &payload)
{
    const Json current = json_qt::objectOr(payload, "currentResult");
    const auto field = [&current](const char *key) {
        return current.contains(key) ? textForm(current[key]) : QStringLiteral("null");
    };
    SpeedTestResult result;
    result.line = QStringLiteral("current server：%1, total server: %2\ncurrent ip: %3, quality: %4\n"
                                 "upLostRate: %5%\ndownLostRate:%6%, rtt: %7")
                      .arg(json_qt::intOr(payload, "finishedCount"))
                      .arg(json_qt::intOr(payload, "totalCount"))
                      .arg(field("ip"), field("quality"))
                      .arg(json_qt::realOr(current, "upLostRate") * 100)
                      .arg(json_qt::realOr(current, "downLostRate") * 100)
                      .arg(field("rtt"));
    if (current.contains("rtt")) {
        if (const std::optional<qint64> rtt = wholeNumber(current["rtt"])) {
            result.rtt = std::chrono::milliseconds(*rtt);
        }
    }
    return result;
}

std::optional<qint64> TRTCTools::wholeNumber(const Json &value)
{
    if (value.is_number_integer()) {
        return value.is_number_unsigned() && value.get<quint64>() > quint64(std::numeric_limits<qint64>::max())
            ? std::nullopt
            : std::optional<qint64>(value.get<qint64>());
    }
    if (!value.is_string()) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 number = value.get<QString>().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

QString TRTCTools::textForm(const Json &value)
{
    if (value.is_string()) {
        return value.get<QString>();
    }
    return json_qt::dump(value);
}

void TRTCTools::onError(const Json &payload)
{
    if (!payload.is_object()) {
        return;
    }
    const auto field = [&payload](const char *key) {
        return payload.contains(key) ? textForm(payload[key]) : QStringLiteral("null");
    };
    toolsLog().info(QStringLiteral("trtc error %1:%2 %3").arg(field("errCode"), field("errMsg"), field("extraInfo")));
}

void TRTCTools::onWarning(const QString &text)
{
    toolsLog().warning(text);
}

} // namespace zeph
