#pragma once

#include "data/models/voice_channel_member.h"

#include <QWidget>

namespace zeph {

class ChannelListContext;
class FixedChannelUserItem;
class RobotDataStreamBuilder;

/// The music bot's row: the speaking mark, a click cursor, and its own menu on a secondary click.
class ChannelRobotUserItem final : public QWidget {
    Q_OBJECT
public:
    ChannelRobotUserItem(ChannelListContext *context, VoiceChannelMember bot, QString channelId,
                         QWidget *parent = nullptr);
    [[nodiscard]] FixedChannelUserItem *row() const { return m_row; }

private:
    ChannelListContext *m_context;
    VoiceChannelMember m_bot;
    QString m_channelId;
    FixedChannelUserItem *m_row = nullptr;
    RobotDataStreamBuilder *m_binder = nullptr;
};

} // namespace zeph
