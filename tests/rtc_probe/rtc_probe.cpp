// Joins a voice room of the running test service (`make run`) with the stand-in real-time SDK,
// plays the room through the default output and prints the room's levels and the round trip
// every two seconds:
//   build/bin/rtc_probe [channel (v1)] [user id (10001)] [--tone] [--seconds N] [--report-ms N]
// The service is found through build/fake_service.ports beside bin/ (or WENDRO_RTC_HTTP and
// WENDRO_RTC_ROOM_SERVER); the signature is asked for with 10001's seeded session.

#include "json_qt/json_qt.h"
#include "rtc_standin/trtc_device_manager.h"
#include "rtc_standin/trtc_sdk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextStream>
#include <QTimer>
#include <QUrlQuery>

#include <csignal>
#include <map>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

struct Service {
    QString http;
    QString rooms;
};

Service findService()
{
    Service service{qEnvironmentVariable("WENDRO_RTC_HTTP"), qEnvironmentVariable("WENDRO_RTC_ROOM_SERVER")};
    QFile ports(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../fake_service.ports")));
    if (ports.open(QIODevice::ReadOnly)) {
        const QStringList words = QString::fromUtf8(ports.readAll()).simplified().split(QLatin1Char(' '));
        if (service.http.isEmpty() && !words.value(0).isEmpty()) {
            service.http = QStringLiteral("http://127.0.0.1:") + words.value(0);
        }
        if (service.rooms.isEmpty() && !words.value(2).isEmpty()) {
            service.rooms = QStringLiteral("ws://127.0.0.1:") + words.value(2);
        }
    }
    return service;
}

void quitOnSignal(int) { QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection); }

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList args = application.arguments().mid(1);
    const bool tone = args.removeAll(QStringLiteral("--tone")) > 0;
    const auto number = [&args](const QString &option, int fallback) {
        const qsizetype at = args.indexOf(option);
        if (at < 0) {
            return fallback;
        }
        const int value = args.value(at + 1).toInt();
        args.remove(at, std::min<qsizetype>(2, args.size() - at));
        return value > 0 ? value : fallback;
    };
    const int seconds = number(QStringLiteral("--seconds"), 0);
    const int reportMs = number(QStringLiteral("--report-ms"), 2000);
    const QString channel = args.value(0, QStringLiteral("v1"));
    const QString userId = args.value(1, QStringLiteral("10001"));
    const Service service = findService();
    if (service.http.isEmpty() || service.rooms.isEmpty()) {
        out() << "rtc_probe: no running test service (start `make run`, or set WENDRO_RTC_HTTP and WENDRO_RTC_ROOM_SERVER)" << Qt::endl;
        return 2;
    }
    std::signal(SIGINT, quitOnSignal);
    std::signal(SIGTERM, quitOnSignal);

    rtc_standin::TrtcSdk *sdk = rtc_standin::TrtcSdk::sharedInstance();
    sdk->setRoomServerUrl(service.rooms);
    std::map<QString, int> levels;
    qint64 rtt = -1;
    sdk->registerListener([&levels, &rtt](const QString &kind, const rtc_standin::Json &payload) {
        if (kind == QLatin1String(rtc_standin::callback::kUserVoiceVolume)) {
            for (const rtc_standin::Json &entry : json_qt::arrayOr(payload, "userVolumes")) {
                int &level = levels[json_qt::textOr(entry, "userId")];
                level = std::max(level, static_cast<int>(json_qt::intOr(entry, "volume")));
            }
        } else if (kind == QLatin1String(rtc_standin::callback::kSpeedTest)) {
            rtt = json_qt::intOr(json_qt::objectOr(payload, "currentResult"), "rtt", -1);
        } else if (kind != QLatin1String(rtc_standin::callback::kNetworkQuality)) {
            out() << kind << " " << json_qt::dump(payload) << Qt::endl;
        }
    });
    rtc_standin::TrtcDeviceManager *devices = sdk->getDeviceManager();
    for (const int type : {rtc_standin::device_type::kMicrophone, rtc_standin::device_type::kSpeaker}) {
        out() << (type == rtc_standin::device_type::kMicrophone ? "microphone: " : "speaker: ");
        const QString current = devices->currentDeviceId(type);
        const rtc_standin::Json answer = devices->getDevicesList(type).result();
        for (const rtc_standin::Json &device : json_qt::arrayOr(answer, "deviceList")) {
            if (json_qt::textOr(device, "deviceId") == current) {
                out() << json_qt::textOr(device, "deviceName");
            }
        }
        out() << Qt::endl;
    }
    if (tone) {
        devices->setCurrentDevice(rtc_standin::device_type::kMicrophone, QString::fromLatin1(rtc_standin::kToneDeviceId));
    }

    // The signature is asked for with 10001's seeded session, for `userId` through "signUid".
    QNetworkAccessManager network;
    QUrl url(service.http + QStringLiteral("/client/v1/trtc/v1/userSign"));
    QUrlQuery query{{QStringLiteral("channel"), channel}};
    if (userId != QLatin1String("10001")) {
        query.addQueryItem(QStringLiteral("signUid"), userId);
    }
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setRawHeader("zeph_signature", "sig-10001");
    QNetworkReply *reply = network.get(request);
    QObject::connect(reply, &QNetworkReply::finished, &application, [&, reply] {
        reply->deleteLater();
        const rtc_standin::Json data = json_qt::objectOr(json_qt::parse(reply->readAll()).value_or(rtc_standin::Json()), "data");
        const auto appId = data.find("appId");
        if (appId == data.end() || !appId->is_number_integer() || json_qt::textOr(data, "userSign").isEmpty()) {
            out() << "rtc_probe: the service gave no signature (" << reply->errorString() << ")" << Qt::endl;
            QCoreApplication::exit(1);
            return;
        }
        rtc_standin::TrtcParams params;
        params.sdkAppId = static_cast<int>(appId->get<qint64>());
        params.userId = userId;
        params.userSig = json_qt::textOr(data, "userSign");
        params.strRoomId = channel;
        sdk->startSpeedTest(params.sdkAppId, userId, params.userSig);
        sdk->enterRoom(params, rtc_standin::scene::kAudioCall).then(&application, [sdk, channel, userId](int result) {
            if (result <= 0) {
                out() << "rtc_probe: entering " << channel << " failed: " << result << Qt::endl;
                QCoreApplication::exit(1);
                return;
            }
            out() << "rtc_probe: " << userId << " in " << channel << " after " << result << " ms" << Qt::endl;
            sdk->startLocalAudio(rtc_standin::audio_quality::kDefault);
            sdk->setAudioCaptureVolume(100);
            sdk->setAudioPlayoutVolume(100);
            sdk->enableAudioVolumeEvaluation(200);
        });
    });

    QTimer report;
    QObject::connect(&report, &QTimer::timeout, &application, [&levels, &rtt] {
        out() << "levels:";
        for (const auto &[id, level] : levels) {
            out() << " " << (id.isEmpty() ? QStringLiteral("(own)") : id) << "=" << QString::number(level / 100.0, 'f', 2);
        }
        out() << "  rtt " << rtt << " ms" << Qt::endl;
        for (auto &[id, level] : levels) {
            level = 0;
        }
    });
    report.start(reportMs);
    if (seconds > 0) {
        QTimer::singleShot(seconds * 1000, &application, &QCoreApplication::quit);
    }
    const int code = QCoreApplication::exec();
    auto left = sdk->exitRoom();
    left.waitForFinished();
    return code;
}
