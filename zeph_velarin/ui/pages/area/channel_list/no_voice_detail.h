#pragma once

#include "ui/pages/area/channel_list/voice_detail_source.h"

#include <QString>

namespace zeph {

/// The voice detail until the voice subsystem fills its place: the microphone is on and nobody
/// talks or is muted.
class NoVoiceDetail final : public VoiceDetailSource {
    Q_OBJECT
public:
    using VoiceDetailSource::VoiceDetailSource;
    [[nodiscard]] bool microphoneEnabled() const override { return true; }
    [[nodiscard]] bool isTalk(const QString &, const QString &) const override { return false; }
    [[nodiscard]] bool isMuted(const QString &, const QString &) const override { return false; }
};

} // namespace zeph
