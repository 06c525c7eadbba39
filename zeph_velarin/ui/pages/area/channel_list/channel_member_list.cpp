#include "ui/pages/area/channel_list/channel_member_list.h"

#include "ui/pages/area/channel_list/channel_list_context.h"
#include "ui/pages/area/channel_list/channel_user_item.h"

#include <QVBoxLayout>

namespace zeph {

ChannelMemberList::ChannelMemberList(ChannelListContext *context, QString channelId, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_channelId(std::move(channelId))
{
    setObjectName(QStringLiteral("ChannelMemberList"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void ChannelMemberList::setMembers(const QList<VoiceChannelMember> &ordered)
{
    QStringList order;
    QHash<QString, ChannelUserItem *> kept;
    for (const VoiceChannelMember &member : ordered) {
        if (kept.contains(member.id)) {
            continue;
        }
        ChannelUserItem *item = m_items.take(member.id);
        if (item) {
            item->setMember(member);
        } else {
            item = new ChannelUserItem(m_context, member, m_channelId, this);
        }
        kept.insert(member.id, item);
        order.append(member.id);
    }
    for (ChannelUserItem *gone : std::as_const(m_items)) {
        delete gone;
    }
    m_items = kept;
    if (order != m_order) {
        for (int i = 0; i < order.size(); ++i) {
            m_layout->insertWidget(i, m_items.value(order[i]));
        }
        m_order = order;
    }
}

QList<ChannelUserItem *> ChannelMemberList::items() const
{
    QList<ChannelUserItem *> items;
    for (const QString &id : m_order) {
        items.append(m_items.value(id));
    }
    return items;
}

} // namespace zeph
