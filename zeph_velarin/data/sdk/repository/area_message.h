#pragma once

#include <QString>

namespace zeph {

/// A message arrived in an area.
struct AreaMessage {
    QString areaId;
    friend bool operator==(const AreaMessage &, const AreaMessage &) = default;
};

/// Unread mentions of one channel.
struct ChannelMentionCount {
    QString areaId;
    QString channelId;
    qint64 count = 0;
    friend bool operator==(const ChannelMentionCount &, const ChannelMentionCount &) = default;
};

/// Unread mentions of one area.
struct AreaMentionCount {
    QString areaId;
    qint64 count = 0;
    friend bool operator==(const AreaMentionCount &, const AreaMentionCount &) = default;
};

} // namespace zeph
