#pragma once

#include "data/data/area_channel_memory.h"

#include <QString>

namespace zeph {

/// The text channel remembered per area for the whole process.
class LastTextChannelProvider {
public:
    static void setTextChannelCache(const QString &areaId, const QString &channelId);
    /// "" when none is remembered.
    [[nodiscard]] static QString lastTextChannelId(const QString &areaId);
    static void removeTextChannelCache(const QString &areaId);
    static void clear();

private:
    [[nodiscard]] static AreaChannelMemory &memory();
};

} // namespace zeph
