// Global hotkeys under heavy input: one second's worth of hook events (1,000 pointer moves and
// bursts of key presses) through decoding, the held set and matching against five hotkeys.
// Moves reach the service as the hook delivers them; these numbers say what that costs.
#include "input_hook/fake_event_channel.h"
#include "input_hook/fake_method_channel.h"
#include "input_hook/hook_channels.h"
#include "input_hook/testing/private_x_server.h"
#include "input_hook/testing/x_test_input.h"
#include "input_hook/x11_input_hook.h"
#include "mouse_event/mouse_event_plugin.h"
#include "logic/hotkey/hotkey_service.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

using zeph::HotkeyRecordingType;
using zeph::HotkeyService;

constexpr int kMovesPerSecond = 1000;
constexpr int kKeyBursts = 20; // each burst: Ctrl+A down and up, and two other keys typed

void setFiveHotkeys(HotkeyService &service)
{
    service.setDetectedHotkeys(HotkeyRecordingType::speech, {162, 65});
    service.setDetectedHotkeys(HotkeyRecordingType::microphone, {-42});
    service.setDetectedHotkeys(HotkeyRecordingType::headset, {163, 77});
    service.setDetectedHotkeys(HotkeyRecordingType::musicBot, {-41});
    service.setDetectedHotkeys(HotkeyRecordingType::freeSpeech, {164, 70, 71});
}

QVariantList oneSecondOfInput(QVariantList &keys)
{
    QVariantList moves;
    for (int i = 0; i < kMovesPerSecond; ++i) {
        moves.append(QVariant(QVariantList{0, 0, 0, 0, 0, i % 640, i % 480}));
    }
    for (int burst = 0; burst < kKeyBursts; ++burst) {
        for (const int code : {162, 65}) {
            keys.append(QVariant(QVariantList{0, code, 0, 0, 0, 0}));
        }
        for (const int code : {65, 162}) {
            keys.append(QVariant(QVariantList{1, code, 0, 0x80, 0, 0}));
        }
        for (const int code : {72, 73}) {
            keys.append(QVariant(QVariantList{0, code, 0, 0, 0, 0}));
            keys.append(QVariant(QVariantList{1, code, 0, 0x80, 0, 0}));
        }
    }
    return moves;
}

/// In-process cost: events replayed straight into the channels, stream deliveries included.
void BM_HotkeyMatchingOneSecondOfInput(benchmark::State &state)
{
    input_hook::FakeEventChannel keyChannel(QStringLiteral("keyboard_event/event"));
    input_hook::FakeEventChannel mouseChannel(QStringLiteral("mouse_event/event"));
    input_hook::FakeMethodChannel methods(QStringLiteral("keyboard_event"));
    input_hook::HookChannels::install(&keyChannel, &mouseChannel, &methods);
    HotkeyService::resetForTest();
    HotkeyService &service = HotkeyService::instance();
    setFiveHotkeys(service);
    service.startTriggering();
    int published = 0;
    QObject context;
    QObject::connect(&service, &HotkeyService::hotkeyTriggerStream, &context, [&](const zeph::HotkeyTriggerEvent &) { ++published; });

    QVariantList keys;
    const QVariantList moves = oneSecondOfInput(keys);
    const qint64 events = moves.size() + keys.size();
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        mouseChannel.replay(moves);
        keyChannel.replay(keys);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * events);
    state.counters["events_per_second"] = benchmark::Counter(double(state.iterations() * events), benchmark::Counter::kIsRate);
    state.counters["ns_per_event"] = double(clock.nsecsElapsed()) / double(state.iterations() * events);
    state.counters["published_per_second_of_input"] = double(published) / double(state.iterations());
    service.stopListening();
    HotkeyService::resetForTest();
    mouse_event::MouseEventPlugin::resetForTest();
    input_hook::HookChannels::install(nullptr, nullptr, nullptr);
}
BENCHMARK(BM_HotkeyMatchingOneSecondOfInput)->Unit(benchmark::kMillisecond);

/// End to end through a private X server: XTest moves and keys, the hook's reader thread, the
/// queued hand-over to this thread and the service.
void BM_HotkeyX11EndToEnd(benchmark::State &state)
{
    input_hook::testing::PrivateXServer server;
    if (!server.isRunning()) {
        state.SkipWithError("Xvfb could not start");
        return;
    }
    input_hook::X11InputHook hook(server.displayName());
    input_hook::testing::XTestInput input(server.displayName());
    input_hook::HookChannels::install(&hook.keyboardEvents(), &hook.mouseEvents(), &hook.keyboardMethods());
    HotkeyService::resetForTest();
    HotkeyService &service = HotkeyService::instance();
    setFiveHotkeys(service);
    service.startTriggering();
    int published = 0;
    QObject context;
    QObject::connect(&service, &HotkeyService::hotkeyTriggerStream, &context, [&](const zeph::HotkeyTriggerEvent &) { ++published; });

    // Wait until the selection is in place: Ctrl+A goes down once it is.
    const QDeadlineTimer ready(10000);
    while (published == 0 && !ready.hasExpired()) {
        input.key(29, true);
        input.key(30, true);
        input.key(30, false);
        input.key(29, false);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    if (published == 0) {
        state.SkipWithError("the hook never reported");
        return;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    qint64 events = 0;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        published = 0;
        for (int i = 0; i < kMovesPerSecond; ++i) {
            input.moveTo(i % 640, i % 480);
        }
        for (int burst = 0; burst < kKeyBursts; ++burst) {
            input.key(29, true);
            input.key(30, true);
            input.key(30, false);
            input.key(29, false);
        }
        events += kMovesPerSecond + kKeyBursts * 4;
        const QDeadlineTimer deadline(10000);
        while (published < kKeyBursts * 2 && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    state.counters["events_per_second"] = benchmark::Counter(double(events), benchmark::Counter::kIsRate);
    state.counters["us_per_event"] = double(clock.nsecsElapsed()) / 1000.0 / double(events);
    state.counters["published_per_second_of_input"] = published;
    service.stopListening();
    HotkeyService::resetForTest();
    mouse_event::MouseEventPlugin::resetForTest();
    input_hook::HookChannels::install(nullptr, nullptr, nullptr);
}
BENCHMARK(BM_HotkeyX11EndToEnd)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
