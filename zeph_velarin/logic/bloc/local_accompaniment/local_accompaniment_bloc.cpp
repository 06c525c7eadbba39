#include "logic/bloc/local_accompaniment/local_accompaniment_bloc.h"

#include "data/sdk/rtc/rtc_service.h"
#include "service/platform/win32_service.h"
#include "service/store/store_service.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace zeph {
namespace {

void fillDefaults(LocalAccompanimentBloc::Services &s)
{
    if (!s.listNow) {
        s.listNow = [] { return Win32Service::instance().getNowProcessTitleAndExe(); };
    }
    if (!s.followListings) {
        s.followListings = [](QObject *context, LocalAccompanimentBloc::Listed onListed) {
            return QObject::connect(&Win32Service::instance(), &Win32Service::processStream, context, std::move(onListed));
        };
    }
    if (!s.startLoopback) {
        s.startLoopback = [](const QString &path) {
            auto starting = RTCService().startSystemAudioLoopback(path); // started, not awaited
            Q_UNUSED(starting);
        };
    }
    if (!s.stopLoopback) {
        s.stopLoopback = [] { RTCService().stopSystemAudioLoopback(); };
    }
    if (!s.setLoopbackVolume) {
        s.setLoopbackVolume = [](double volume, bool enabled) {
            auto setting = RTCService().setSystemAudioLoopbackVolume(volume, enabled); // started, not awaited
            Q_UNUSED(setting);
        };
    }
    if (!s.readSetting) {
        s.readSetting = []() -> std::optional<json_qt::Json> {
            UserStore &store = StoreService::instance().userStore();
            if (!store.isCacheExistSync(LocalAccompanimentBloc::kCacheKey)) {
                return std::nullopt; // a first run: no error for the missing document
            }
            return store.readCacheSync(LocalAccompanimentBloc::kCacheKey);
        };
    }
    if (!s.writeSetting) {
        s.writeSetting = [](const json_qt::Json &document) {
            StoreService::instance().userStore().writeCacheSync(LocalAccompanimentBloc::kCacheKey, document);
        };
    }
}

} // namespace

LocalAccompanimentBloc::LocalAccompanimentBloc(Services services, QObject *parent)
    : Bloc(LocalAccompanimentState{}, parent)
    , m_services(std::move(services))
{
    fillDefaults(m_services);
    on<LocalAccompanimentInit>(&LocalAccompanimentBloc::onInit);
    on<LocalAccompanimentSetSystemAudioLoopbackVolume>(&LocalAccompanimentBloc::onVolume);
    on<LocalAccompanimentStartSystemAudioLoopback>(&LocalAccompanimentBloc::onStart);
    on<LocalAccompanimentStopSystemAudioLoopback>(&LocalAccompanimentBloc::onStop);
    on<LocalAccompanimentTitleAndExeChanged>(&LocalAccompanimentBloc::onListed);
}

LocalAccompanimentBloc::~LocalAccompanimentBloc() { QObject::disconnect(m_listings); }

void LocalAccompanimentBloc::cancelRunning()
{
    QObject::disconnect(m_listings);
    Bloc::cancelRunning();
}

std::pair<double, bool> LocalAccompanimentBloc::settingOf(const std::optional<json_qt::Json> &document)
{
    double volume = 1.0;
    bool enabled = true;
    if (document && document->is_object()) {
        const auto v = document->find("volume");
        if (v != document->end() && v->is_number()) {
            const double read = v->get<double>();
            volume = std::isfinite(read) ? std::clamp(read, 0.0, 1.0) : 1.0;
        }
        const auto e = document->find("voiceEnabled");
        if (e != document->end() && e->is_boolean()) {
            enabled = e->get<bool>();
        }
    }
    return {volume, enabled};
}

void LocalAccompanimentBloc::onInit(LocalAccompanimentInit, Emitter out)
{
    QObject::disconnect(m_listings);
    QPointer<LocalAccompanimentBloc> self(this);
    m_listings = m_services.followListings(this, [self](const QList<platform::ProcessItem> &included, const QList<platform::ProcessItem> &all) {
        if (self && !self->isClosed()) {
            self->add(LocalAccompanimentTitleAndExeChanged{included, all});
        }
    });
    std::optional<json_qt::Json> stored;
    try {
        stored = m_services.readSetting();
    } catch (...) {
        stored.reset(); // an unreadable document gives the defaults; nothing is written back
    }
    const auto [volume, enabled] = settingOf(stored);
    add(LocalAccompanimentSetSystemAudioLoopbackVolume{volume, false, enabled});
    LocalAccompanimentState next = state();
    next.volume = volume;
    next.volumeEnabled = enabled;
    out(std::move(next));
}

void LocalAccompanimentBloc::onVolume(LocalAccompanimentSetSystemAudioLoopbackVolume event, Emitter out)
{
    const double volume = std::isfinite(event.volume) ? std::clamp(event.volume, 0.0, 1.0) : 1.0;
    m_services.setLoopbackVolume(volume, event.volumeEnabled);
    LocalAccompanimentState next = state();
    next.volume = volume;
    next.volumeEnabled = event.volumeEnabled;
    out(std::move(next));
    if (event.save) {
        m_services.writeSetting(json_qt::Json{{"volume", volume}, {"voiceEnabled", event.volumeEnabled}});
    }
}

void LocalAccompanimentBloc::onStart(LocalAccompanimentStartSystemAudioLoopback event, Emitter out)
{
    // Also publishes a listing, so the offered lists (and a vanished old source) follow first.
    const QList<platform::ProcessItem> running = m_services.listNow();
    if (!event.item.exe.isEmpty()) {
        const QString wanted = LocalAccompanimentState::fileNameOf(event.item.exe);
        const bool found = std::any_of(running.cbegin(), running.cend(), [&wanted](const platform::ProcessItem &p) {
            return LocalAccompanimentState::fileNameOf(p.exe) == wanted;
        });
        if (!found) {
            return; // closed since the menu listed it
        }
    }
    m_services.startLoopback(event.item.exe);
    LocalAccompanimentState next = state();
    next.exe = event.item.exe;
    next.title = event.item.title;
    next.isPlay = true;
    out(std::move(next));
}

void LocalAccompanimentBloc::onStop(LocalAccompanimentStopSystemAudioLoopback, Emitter out)
{
    m_services.stopLoopback();
    LocalAccompanimentState next = state();
    next.exe.clear();
    next.title.clear();
    next.isPlay = false;
    out(std::move(next));
}

void LocalAccompanimentBloc::onListed(LocalAccompanimentTitleAndExeChanged event, Emitter out)
{
    LocalAccompanimentState next = state();
    next.exeAndTitle = std::move(event.exeAndTitle);
    next.allExeAndTitle = std::move(event.allExeAndTitle);
    const bool vanished = !next.exe.isEmpty() && !next.exeIsDetected(next.exe, true, true);
    out(std::move(next));
    if (vanished) {
        add(LocalAccompanimentStopSystemAudioLoopback{});
    }
}

} // namespace zeph
