#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace zeph {

/// The voice session's microphone check before a voice channel is entered.
class MicrophonePermission {
public:
    virtual ~MicrophonePermission() = default;
    /// Completes once the check is over; true when the microphone may be used.
    [[nodiscard]] virtual QCoro::Task<bool> ensureMicrophonePermission() = 0;
};

/// Desktop Linux asks no permission for the microphone: the check always grants.
class GrantedMicrophonePermission final : public MicrophonePermission {
public:
    [[nodiscard]] QCoro::Task<bool> ensureMicrophonePermission() override;
};

/// What a voice join asks of the voice session holder: fetch the user's voice ban in the area.
class VoiceMuteDurationSink {
public:
    virtual ~VoiceMuteDurationSink() = default;
    virtual void fetchMuteDuration(const QString &areaId) = 0;
};

} // namespace zeph
