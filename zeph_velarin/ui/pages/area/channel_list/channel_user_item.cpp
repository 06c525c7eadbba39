#include "ui/pages/area/channel_list/channel_user_item.h"

#include "service/account/auth_data_provider.h"
#include "ui/pages/area/channel_list/channel_list_context.h"
#include "ui/widgets/user/user_data_stream_builder.h"
#include "ui/pages/area/channel_list/channel_user_item_loaded.h"
#include "ui/pages/area/channel_list/channel_robot_user_item.h"
#include "ui/pages/area/channel_list/channel_member_list.h"
#include "ui/pages/area/channel_list/self_user_source.h"

#include <QVBoxLayout>

namespace zeph {

ChannelUserItem::ChannelUserItem(ChannelListContext *context, VoiceChannelMember member, QString channelId,
                                 QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_member(std::move(member))
    , m_channelId(std::move(channelId))
{
    setObjectName(QStringLiteral("ChannelUserItem"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    hide(); // no space until there is something to show
    if (m_member.isBot) {
        m_robot = new ChannelRobotUserItem(context, m_member, m_channelId, this);
        m_layout->addWidget(m_robot);
        setVisible(true);
        connect(m_robot, &QObject::destroyed, this, [] {});
        return;
    }
    if (context->session().identity().isCurrentUid(m_member.id)) {
        SelfUserSource *self = context->sources().self;
        connect(self, &SelfUserSource::changed, this, [this, self] { showUser(self->self()); });
        showUser(self->self());
        return;
    }
    m_binder = new UserDataStreamBuilder(
        UserId::fromUid(m_member.id), [this](const UserPtr &user) { showUser(user); }, this, *context->users);
}

void ChannelUserItem::showUser(const UserPtr &user)
{
    if (!user) {
        return;
    }
    if (m_loaded) {
        m_loaded->update(user, m_member.level, m_member.isScreenSharing);
    } else {
        m_loaded = new ChannelUserItemLoaded(m_context, user, m_channelId, m_member.level, m_member.isScreenSharing, this);
        m_layout->addWidget(m_loaded);
    }
    show();
}

void ChannelUserItem::setMember(const VoiceChannelMember &member)
{
    if (member == m_member) {
        return;
    }
    m_member = member;
    if (m_loaded) {
        m_loaded->update(m_binder ? m_binder->user() : m_context->sources().self->self(), member.level,
                         member.isScreenSharing);
    }
}

} // namespace zeph
