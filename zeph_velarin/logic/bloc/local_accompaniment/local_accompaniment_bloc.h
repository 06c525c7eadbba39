#pragma once

#include "bloc/bloc.h"
#include "json_qt/json_qt.h"
#include "logic/bloc/local_accompaniment/local_accompaniment_event.h"
#include "logic/bloc/local_accompaniment/local_accompaniment_state.h"

#include <QMetaObject>

#include <functional>
#include <optional>

namespace zeph {

/// Mixes one running program's sound, or the whole system's, into the voice room through the
/// engine's loopback; keeps its loudness and mute in the user's store and stops a program whose
/// window went away. One per main window; closing it leaves a running loopback alone.
class LocalAccompanimentBloc final : public bloc::Bloc<LocalAccompanimentEvent, LocalAccompanimentState> {
public:
    static inline const QString kCacheKey = QStringLiteral("localAccompaniment");

    using Listed = std::function<void(const QList<platform::ProcessItem> &included, const QList<platform::ProcessItem> &all)>;

    /// What the holder reads and drives; the process's program list, engine and user store for
    /// every entry left empty.
    struct Services {
        /// The running programs now, by file name; also publishes a fresh listing.
        std::function<QList<platform::ProcessItem>()> listNow;
        /// Follows every published listing (full paths) for as long as `context` lives.
        std::function<QMetaObject::Connection(QObject *context, Listed onListed)> followListings;
        std::function<void(const QString &path)> startLoopback;
        std::function<void()> stopLoopback;
        std::function<void(double volume, bool enabled)> setLoopbackVolume;
        std::function<std::optional<json_qt::Json>()> readSetting;
        std::function<void(const json_qt::Json &)> writeSetting;
    };

    explicit LocalAccompanimentBloc(Services services = {}, QObject *parent = nullptr);
    ~LocalAccompanimentBloc() override;

    /// Sheets and benchmarks: starts from this state as if it had been reached.
    void seedForPreview(LocalAccompanimentState state) { emitState(std::move(state)); }

    /// The stored setting's loudness and flag: a number in 0..1 (else 1.0) and a bool (else true);
    /// anything but an object gives both defaults.
    [[nodiscard]] static std::pair<double, bool> settingOf(const std::optional<json_qt::Json> &document);

protected:
    void cancelRunning() override;

private:
    void onInit(LocalAccompanimentInit event, Emitter out);
    void onVolume(LocalAccompanimentSetSystemAudioLoopbackVolume event, Emitter out);
    void onStart(LocalAccompanimentStartSystemAudioLoopback event, Emitter out);
    void onStop(LocalAccompanimentStopSystemAudioLoopback event, Emitter out);
    void onListed(LocalAccompanimentTitleAndExeChanged event, Emitter out);

    Services m_services;
    QMetaObject::Connection m_listings;
};

} // namespace zeph
