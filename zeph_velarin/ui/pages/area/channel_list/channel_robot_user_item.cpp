#include "ui/pages/area/channel_list/channel_robot_user_item.h"

#include "ui/pages/area/channel_list/channel_drag.h"
#include "ui/pages/area/channel_list/channel_list_context.h"
#include "ui/widgets/user/robot_data_stream_builder.h"
#include "ui/widgets/user/user_item_name.h"
#include "ui/widgets/user/user_source.h"
#include "ui/pages/area/channel_list/talking_badge.h"
#include "ui/pages/area/channel_list/fixed_channel_user_item.h"

#include <QVBoxLayout>

namespace zeph {

ChannelRobotUserItem::ChannelRobotUserItem(ChannelListContext *context, VoiceChannelMember bot, QString channelId,
                                           QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_bot(std::move(bot))
    , m_channelId(std::move(channelId))
{
    setObjectName(QStringLiteral("ChannelRobotUserItem"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    hide();
    m_binder = new RobotDataStreamBuilder(
        m_bot.id, m_bot.botType,
        [this, column](const RobotUserPtr &robot) {
            setVisible(robot != nullptr);
            if (!robot) {
                return;
            }
            auto user = std::static_pointer_cast<const User>(robot);
            if (m_row) {
                m_row->setUser(user);
                return;
            }
            m_row = new FixedChannelUserItem(
                FixedChannelUserItem::Props{
                    .user = user,
                    .trailing = new TalkingBadge(m_context, m_bot.id, m_channelId),
                    .onTap = [](QPoint, QPointF) {}, // a click cursor, nothing more
                    .onSecondaryTap =
                        [this](QPoint globalPos, QPointF) {
                            Q_EMIT m_context->musicBotMenuRequested(globalPos, m_channelId, m_bot);
                        },
                    .wholeRowTappable = true,
                },
                m_context, this);
            column->addWidget(m_row);
        },
        this, *context->users);
}

} // namespace zeph
