#include "ui/pages/area/page/area_chat_driver.h"

#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/top_message/top_message_bloc.h"

namespace zeph {

RecordingAreaChatDriver::RecordingAreaChatDriver(ChattingBloc *timeline, QObject *parent)
    : AreaChatDriver(parent)
    , m_timeline(timeline)
{
}

void RecordingAreaChatDriver::createTimeline(const QString &channelId, const QString &areaId)
{
    calls << QStringLiteral("create %1 %2").arg(channelId, areaId);
    if (m_timeline) {
        m_timeline->add(ChattingCreate{channelId, areaId});
    }
}

void RecordingAreaChatDriver::senderSessionChanged(const QString &channelId, int textGapSeconds,
                                                   const QString &editorText, const QString &areaId)
{
    calls << QStringLiteral("sender %1 %2 [%3] %4").arg(channelId).arg(textGapSeconds).arg(editorText, areaId);
}

void RecordingAreaChatDriver::mentionAreaInfo(const QString &areaId, const QString &channelId)
{
    calls << QStringLiteral("mention %1 %2").arg(areaId, channelId);
}

void RecordingAreaChatDriver::pinnedSessionChanged(const QString &channelId, const QString &areaId)
{
    calls << QStringLiteral("pinned %1 %2").arg(channelId, areaId);
    if (m_topMessages && !m_topMessages->isClosed()) {
        m_topMessages->add(TopMessageSessionChanged{channelId, areaId});
    }
}

void RecordingAreaChatDriver::cacheEditing(const QString &text)
{
    calls << QStringLiteral("cache [%1]").arg(text);
}

void RecordingAreaChatDriver::setTextGap(int seconds)
{
    calls << QStringLiteral("gap %1").arg(seconds);
}

void RecordingAreaChatDriver::setShakeStamp(qint64 stamp)
{
    if (stamp == m_stamp) {
        return;
    }
    m_stamp = stamp;
    Q_EMIT shakeStampChanged(stamp);
}

void RecordingAreaChatDriver::setTopMessages(TopMessageBloc *bloc)
{
    m_topMessages = bloc;
}

} // namespace zeph
