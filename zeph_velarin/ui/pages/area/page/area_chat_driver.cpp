#include "ui/pages/area/page/area_chat_driver.h"

#include "bloc/observe.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/bloc/top_message/top_message_bloc.h"

namespace zeph {

HolderAreaChatDriver::HolderAreaChatDriver(ChattingBloc *timeline, QObject *parent)
    : AreaChatDriver(parent)
    , m_timeline(timeline)
{
}

void HolderAreaChatDriver::createTimeline(const QString &channelId, const QString &areaId)
{
    if (m_timeline) {
        m_timeline->add(ChattingCreate{channelId, areaId});
    }
}

void HolderAreaChatDriver::senderSessionChanged(const QString &channelId, int textGapSeconds,
                                                const QString &editorText, const QString &areaId)
{
    if (m_sender) {
        m_sender->add(SenderSessionChanged{channelId, textGapSeconds, std::nullopt, editorText, areaId});
    }
}

void HolderAreaChatDriver::mentionAreaInfo(const QString &areaId, const QString &channelId)
{
    if (mentionSink) {
        mentionSink(areaId, channelId);
    }
}

void HolderAreaChatDriver::pinnedSessionChanged(const QString &channelId, const QString &areaId)
{
    if (m_topMessages && !m_topMessages->isClosed()) {
        m_topMessages->add(TopMessageSessionChanged{channelId, areaId});
    }
}

void HolderAreaChatDriver::cacheEditing(const QString &text)
{
    if (m_sender) {
        m_sender->add(SenderCacheEditing{text});
    }
}

void HolderAreaChatDriver::setTextGap(int seconds)
{
    if (m_sender) {
        m_sender->add(SenderSetTextGap{seconds});
    }
}

void HolderAreaChatDriver::setShakeStamp(qint64 stamp)
{
    if (stamp == m_stamp) {
        return;
    }
    m_stamp = stamp;
    Q_EMIT shakeStampChanged(stamp);
}

void HolderAreaChatDriver::setTopMessages(TopMessageBloc *bloc)
{
    m_topMessages = bloc;
}

void HolderAreaChatDriver::setSender(SenderBloc *sender)
{
    m_sender = sender;
    if (sender) {
        bloc::observeSelect(*sender, this, [](const SenderState &state) { return state.lastVibratedTimestamp; },
                            [this](qint64 stamp) { setShakeStamp(stamp); });
    }
}

} // namespace zeph
