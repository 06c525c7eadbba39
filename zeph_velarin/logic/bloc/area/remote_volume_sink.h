#pragma once

#include <QString>

namespace zeph {

/// Where a member's playback volume goes: the voice room of the moment implements it.
class RemoteVolumeSink {
public:
    virtual ~RemoteVolumeSink() = default;
    /// `volume` is a fraction 0..1; 0 silences the member.
    virtual void setRemoteVolume(const QString &uid, double volume) = 0;
};

} // namespace zeph
