#pragma once

#include "data/data/area_channel_memory.h"

#include <QString>

namespace zeph {

/// The voice channel remembered per area for the whole process.
class LastVoiceChannelProvider {
public:
    static void setVoiceChannelCache(const QString &areaId, const QString &channelId);
    /// "" when none is remembered.
    [[nodiscard]] static QString lastVoiceChannelId(const QString &areaId);
    static void removeVoiceChannelCache(const QString &areaId);
    /// Test-only: forget every area.
    static void resetForTest();

private:
    [[nodiscard]] static AreaChannelMemory &memory();
};

} // namespace zeph
