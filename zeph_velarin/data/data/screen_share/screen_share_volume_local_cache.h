#pragma once

#include "data/data/screen_share/screen_share_records.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace zeph {

class Store;

/// The sharer's and the watcher's share volume (0..1) and mute, kept in the signed-in user's
/// store so they survive restarts. Keeps no state: create one for each use.
///
/// The mute keys are crossed on purpose (the sharer's mute lives under "audienceMute", the
/// watcher's under "broadcasterMute"): documents already stored rely on it.
class ScreenShareVolumeLocalCache {
public:
    /// Over the signed-in user's store.
    ScreenShareVolumeLocalCache();
    explicit ScreenShareVolumeLocalCache(Store &store);

    /// The role's stored volume; 0.5 when none or unreadable.
    QCoro::Task<double> getVolumeWithType(ScreenShareRole role);
    /// The role's stored mute: true only for the exact text "true".
    QCoro::Task<bool> getMuteWithType(ScreenShareRole role);
    QCoro::Task<> updateVolumeWithType(ScreenShareRole role, double volume);
    QCoro::Task<> updateMuteWithType(ScreenShareRole role, bool mute);

    /// The shortest text that reads back as `volume`, with ".0" on whole numbers ("0.5", "1.0").
    [[nodiscard]] static QString volumeText(double volume);

private:
    QCoro::Task<QString> readText(const char *key);
    QCoro::Task<> writeText(const char *key, QString text);

    Store *m_store;
};

} // namespace zeph
