#include "json_qt/json_qt.h"
#include "data/data/user_voice_provider.h"
#include "data/sdk/trtc/trtc_tools.h"
#include "logic/bloc/voice_setting/voice_setting_state.h"
#include "ui/pages/mixer/speaker_icon_wrapper.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

/// Counts timer events delivered to the icons' window or anything inside it (their timers
/// included); the process's own timers are not the icons' cost.
class TimerCounter final : public QObject {
public:
    TimerCounter(const QObject *ignored, const QObject *window)
        : m_ignored(ignored)
        , m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~TimerCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && watched != m_ignored && inside(watched)) {
            ++count;
            receivers.insert(QString::fromLatin1(watched->metaObject()->className()) + QLatin1Char(' ') + watched->objectName());
        }
        return false;
    }
    int count = 0;
    QSet<QString> receivers;

private:
    [[nodiscard]] bool inside(const QObject *object) const
    {
        for (; object != nullptr; object = object->parent()) {
            if (object == m_window) {
                return true;
            }
        }
        return false;
    }
    const QObject *m_ignored;
    const QObject *m_window;
};

struct SpeakerRow {
    QWidget window;
    std::vector<zeph::SpeakerIconWrapper *> icons;
    explicit SpeakerRow(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Every icon of one user: a stored volume reaches all of them.
            icons.push_back(new zeph::SpeakerIconWrapper(QStringLiteral("10002"), {}, zeph::UserVoiceProvider::instance(),
                                                         {}, &window));
            // Away from the pointer (the window's corner): a hovered icon opens its popup.
            icons.back()->move(40 + (i % 10) * 30, 40 + (i / 10) * 30);
        }
        window.resize(360, 200);
        window.show();
        QApplication::processEvents();
    }
};

// 50 live speaker icons waiting a second: no timer wakes any of them (target: 0 a second).
void speakerIconsIdle(benchmark::State &state)
{
    SpeakerRow row(50);
    for (auto _ : state) {
        QEventLoop loop;
        QTimer end;
        end.setSingleShot(true);
        QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
        TimerCounter counter(&end, &row.window);
        end.start(1000);
        loop.exec();
        state.counters["timerWakeupsPerSecond"] = counter.count;
        if (counter.count != 0) {
            state.SetLabel(QStringList(counter.receivers.values()).join(QLatin1Char(',')).toStdString());
            state.SkipWithError("an idle speaker icon woke up");
        }
    }
}
BENCHMARK(speakerIconsIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

// One stored volume fanned out to 50 icons of that user (target: at most 2 ms).
void storedVolumeFanOut(benchmark::State &state)
{
    SpeakerRow row(50);
    zeph::UserVoiceProvider &voices = zeph::UserVoiceProvider::instance();
    int step = 0;
    for (auto _ : state) {
        const double volume = 0.1 + (step++ % 8) * 0.1;
        voices.updateUserVoice(QStringLiteral("10002"), true, volume);
        QCoreApplication::sendPostedEvents();
        if (row.icons.back()->shownVolume() != volume * 200) {
            state.SkipWithError("an icon missed the stored volume");
            break;
        }
    }
    voices.cancelPendingSave();
}
BENCHMARK(storedVolumeFanOut)->Unit(benchmark::kMicrosecond);

// The UI thread's part of one device poll of 30 devices: the engine's answer read, the next
// state compared with the last, the choice decided (target: at most 1 ms).
void devicePollOf30(benchmark::State &state)
{
    json_qt::Json answer;
    answer["deviceList"] = json_qt::Json::array();
    for (int i = 0; i < 30; ++i) {
        answer["deviceList"].push_back({{"deviceId", "device-" + std::to_string(i)}, {"deviceName", "设备 " + std::to_string(i)}});
    }
    zeph::VoiceSettingState last;
    last.microphoneDeviceList = zeph::TRTCTools::parseDeviceList(answer);
    last.selectedMicrophoneDeviceId = QStringLiteral("device-7");
    for (auto _ : state) {
        const QList<zeph::VoiceDevice> devices = zeph::TRTCTools::parseDeviceList(answer);
        const zeph::VoiceSettingState next = last.withDevices(zeph::VoiceDeviceType::microphone, devices);
        const bool same = next == last;
        const auto choice = zeph::followedChoice(last.selectedMicrophoneDeviceId,
                                                 last.getDefaultDeviceId(zeph::VoiceDeviceType::microphone), devices);
        benchmark::DoNotOptimize(same);
        benchmark::DoNotOptimize(choice);
    }
}
BENCHMARK(devicePollOf30)->Unit(benchmark::kMicrosecond);

} // namespace
