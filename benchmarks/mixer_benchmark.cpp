#include "bloc/storage.h"
#include "data/data/account/hotkey_setting_data_provider.h"
#include "data/data/account/notification_data_provider.h"
#include "data/data/session_context.h"
#include "data/sdk/trtc/trtc.h"
#include "logic/bloc/mixer/mixer_bloc.h"
#include "service/account/auth_data_provider.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A 200-member room's levels, as the engine publishes them every 200 ms; the own level changes
// in one report of four.
QList<zeph::MixerUserVoiceVolumeChanged> roomReports(int members, int reports)
{
    QList<zeph::MixerUserVoiceVolumeChanged> list;
    for (int r = 0; r < reports; ++r) {
        zeph::MixerUserVoiceVolumeChanged event;
        event.data.reserve(members);
        event.data.insert(QStringLiteral("10001"), (r / 4) % 2 == 0 ? 0.2 : 0.6);
        for (int i = 1; i < members; ++i) {
            event.data.insert(QString::number(20000 + i), double((i + r) % 101) / 100.0);
        }
        list.append(std::move(event));
    }
    return list;
}

// One volume report through the voice session holder in a channel (target: at most 0.2 ms for
// 200 members, a state only when the own level changes, nothing written to the store).
void volumeReportThroughMixer(benchmark::State &state)
{
    QTemporaryDir folder;
    bloc::Storage::install(bloc::Storage::open(folder.path()));
    zeph::AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    zeph::TRTC engine([] { return nullptr; });
    zeph::MixerBloc::Services services;
    services.engine = &engine;
    services.notifications = &zeph::NotificationDataProvider::instance();
    services.hotkeySettings = &zeph::HotkeySettingDataProvider::instance();
    {
        zeph::MixerBloc mixer(zeph::SessionContext::application(), services);
        zeph::MixerState inChannel = mixer.state();
        inChannel.voiceEntered = true;
        inChannel.channelId = QStringLiteral("v1");
        inChannel.channelAreaId = QStringLiteral("20001");
        mixer.seedForPreview(inChannel);
        const QList<zeph::MixerUserVoiceVolumeChanged> reports = roomReports(int(state.range(0)), 64);
        const int writesBefore = mixer.recordWrites();
        qint64 states = 0;
        QObject counter;
        QObject::connect(&mixer, &bloc::BlocBase::stateChanged, &counter, [&] { ++states; });
        qint64 sent = 0;
        for (auto _ : state) {
            mixer.add(reports.at(sent % reports.size()));
            ++sent;
        }
        // The own level changes at every fourth report, from the first.
        const qint64 expected = (sent + 3) / 4 - (reports.first().data.value(QStringLiteral("10001")) == 0.0 ? 1 : 0);
        state.counters["states"] = double(states);
        state.counters["storeWrites"] = double(mixer.recordWrites() - writesBefore);
        if (states != expected) {
            state.SkipWithError("a state was published for a report whose own level did not change");
        } else if (mixer.recordWrites() != writesBefore) {
            state.SkipWithError("speaking levels reached the store");
        }
        mixer.close();
    }
    QCoreApplication::sendPostedEvents();
    bloc::Storage::install(nullptr);
    zeph::AuthDataProvider::instance().clear();
}
BENCHMARK(volumeReportThroughMixer)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
