#include "ui/pages/area/page/recording_area_chat_driver.h"

namespace zeph {

void RecordingAreaChatDriver::createTimeline(const QString &channelId, const QString &areaId)
{
    calls << QStringLiteral("create %1 %2").arg(channelId, areaId);
    HolderAreaChatDriver::createTimeline(channelId, areaId);
}

void RecordingAreaChatDriver::senderSessionChanged(const QString &channelId, int textGapSeconds,
                                                   const QString &editorText, const QString &areaId)
{
    calls << QStringLiteral("sender %1 %2 [%3] %4").arg(channelId).arg(textGapSeconds).arg(editorText, areaId);
    HolderAreaChatDriver::senderSessionChanged(channelId, textGapSeconds, editorText, areaId);
}

void RecordingAreaChatDriver::mentionAreaInfo(const QString &areaId, const QString &channelId)
{
    calls << QStringLiteral("mention %1 %2").arg(areaId, channelId);
    HolderAreaChatDriver::mentionAreaInfo(areaId, channelId);
}

void RecordingAreaChatDriver::pinnedSessionChanged(const QString &channelId, const QString &areaId)
{
    calls << QStringLiteral("pinned %1 %2").arg(channelId, areaId);
    HolderAreaChatDriver::pinnedSessionChanged(channelId, areaId);
}

void RecordingAreaChatDriver::cacheEditing(const QString &text)
{
    calls << QStringLiteral("cache [%1]").arg(text);
    HolderAreaChatDriver::cacheEditing(text);
}

void RecordingAreaChatDriver::setTextGap(int seconds)
{
    calls << QStringLiteral("gap %1").arg(seconds);
    HolderAreaChatDriver::setTextGap(seconds);
}

} // namespace zeph
