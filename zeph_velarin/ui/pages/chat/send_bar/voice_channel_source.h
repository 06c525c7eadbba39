#pragma once

#include "data/data/session_context.h"

#include <QString>

#include <memory>

namespace zeph {

/// The voice channel the user is in: ("", "") when in none. Bot commands name it, and the
/// add-on menu's accompaniment needs one.
class VoiceChannelSource {
public:
    virtual ~VoiceChannelSource() = default;
    [[nodiscard]] virtual QString channelId() const = 0;
    [[nodiscard]] virtual QString areaId() const = 0;
    [[nodiscard]] bool inVoiceChannel() const { return !channelId().isEmpty(); }
    /// The current voice channel as `channels` tracks it.
    [[nodiscard]] static std::unique_ptr<VoiceChannelSource> of(ChannelDataProvider &channels);
};

} // namespace zeph
