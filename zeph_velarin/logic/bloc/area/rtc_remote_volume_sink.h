#pragma once

#include "logic/bloc/area/remote_volume_sink.h"

namespace zeph {

/// Members' playback volumes go to the voice engine of the moment.
class RtcRemoteVolumeSink final : public RemoteVolumeSink {
public:
    /// One for the whole process (stateless).
    [[nodiscard]] static RtcRemoteVolumeSink &instance();
    void setRemoteVolume(const QString &uid, double volume) override;
};

} // namespace zeph
