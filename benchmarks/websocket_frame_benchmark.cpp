#include "data/socket/socket_payload_decoder.h"
#include "websocket_api/websocket_package.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A mix of what the service pushes in a busy area: voice traffic, song state, channel changes,
// messages that only the messaging library reads, and a heartbeat answer.
std::vector<QByteArray> pushedMix()
{
    using websocket_api::PackageType;
    const std::vector<std::pair<PackageType, json_qt::Json>> events = {
        {PackageType::areaPersonEnter,
         json_qt::Json{{"area", "a1"}, {"channel", "c1"}, {"persons", {"u1", "u2", "u3"}}}},
        {PackageType::areaPersonLeave, json_qt::Json{{"area", "a1"}, {"channel", "c1"}, {"persons", {"u2"}}}},
        {PackageType::areaChannelSongStateChanged,
         json_qt::Json{{"channel", "c1"}, {"area", "a1"}, {"songName", "歌"}, {"songStatus", "CHANNEL_SONG_PLAY"},
                       {"songTime", 215}, {"songEndTime", "1700000215000"}, {"operator", "u1"}}},
        {PackageType::areaChannelSettingChanged,
         json_qt::Json{{"area", "a1"}, {"name", "语音"}, {"type", "VOICE"}, {"channel", "c2"}, {"secret", false},
                       {"memberPublic", true}, {"textGapSecond", 0}, {"accessible", {16, 8, 4, 2, 1}},
                       {"disableVoice", json_qt::Json::array()}, {"disableText", {1}}, {"maxMember", 50}}},
        {PackageType::areaChannelsChanged, json_qt::Json{{"area", "a1"}, {"type", "CHANNEL_DRAG"}}},
        {PackageType::gimMessageReceive, json_qt::Json{{"message", "hello"}, {"area", "a1"}}},
        {PackageType::personLoginStateChanged, json_qt::Json{{"person", "u9"}, {"type", "ONLINE"}}},
        {PackageType::heartbeat, json_qt::Json::object()},
    };
    std::vector<QByteArray> frames;
    for (const auto &[type, body] : events) {
        frames.push_back(websocket_api::encodeFrame(type, body, 1700000000000));
    }
    return frames;
}

// Frame decode plus, for the kinds the application reads, payload decode.
void BM_DecodePushedFrames(benchmark::State &state)
{
    const std::vector<QByteArray> frames = pushedMix();
    std::size_t index = 0;
    for (auto _ : state) {
        const QByteArray &frame = frames[index++ % frames.size()];
        const auto package = websocket_api::WebsocketPackage::fromRemoteBinary(frame);
        if (package && websocket_api::isPassthrough(package->type)) {
            auto record = zeph::decodeSocketPayload(zeph::socketPackageTypeFromCode(package->event()), package->data);
            benchmark::DoNotOptimize(record);
        }
        benchmark::DoNotOptimize(package);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_DecodePushedFrames);

} // namespace
