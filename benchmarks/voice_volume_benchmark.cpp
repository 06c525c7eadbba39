#include "data/sdk/rtc/rtc_stream.h"
#include "data/sdk/trtc/trtc.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// A 200-member room's volume report, as the SDK delivers it every 200 ms.
json_qt::Json roomReport(int members)
{
    json_qt::Json volumes = json_qt::Json::array();
    volumes.push_back(json_qt::Json{{"userId", ""}, {"volume", 40}});
    for (int i = 1; i < members; ++i) {
        volumes.push_back(json_qt::Json{{"userId", std::to_string(20000 + i)}, {"volume", i % 101}});
    }
    return json_qt::Json{{"userVolumes", volumes}, {"userVolumesCount", members}, {"totalVolume", 100}};
}

// From the callback's payload to a stream listener holding the published map (target: at most
// 0.5 ms for 200 members).
void volumeReportToListener(benchmark::State &state)
{
    zeph::TRTC engine([] { return nullptr; });
    engine.login(QStringLiteral("sig"), QStringLiteral("10001"));
    engine.autoInputSensitivity = false;
    engine.inputSensitivity = 30;
    const json_qt::Json report = roomReport(int(state.range(0)));
    QObject listener;
    qsizetype received = 0;
    zeph::RtcStream<zeph::VoiceVolumeChangedEvent>(&engine, &zeph::RTCMixin::userVoiceVolumeChanged)
        .listen(&listener, [&](const zeph::VoiceVolumeChangedEvent &event) { received = event.data.size(); });
    for (auto _ : state) {
        engine.onTrtcListener(QStringLiteral("onUserVoiceVolume"), report);
        QCoreApplication::sendPostedEvents(&listener);
    }
    if (received != state.range(0)) {
        state.SkipWithError("the listener did not receive every member");
    }
}
BENCHMARK(volumeReportToListener)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
