#include "ui/pages/area/channel_list/channel_user_item_wrapper.h"

#include "service/account/auth_data_provider.h"
#include "ui/pages/area/channel_list/channel_drag.h"
#include "ui/pages/area/channel_list/channel_list_context.h"
#include "ui/widgets/user/user_card_presenter.h"
#include "ui/widgets/user/user_item_name.h"
#include "ui/pages/area/channel_list/member_badge.h"
#include "ui/pages/area/channel_list/fixed_channel_user_item.h"

#include <QVBoxLayout>

namespace zeph {

ChannelUserItemWrapper::ChannelUserItemWrapper(ChannelListContext *context, UserPtr user, QString channelId, int level,
                                               bool sharing, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_user(std::move(user))
    , m_channelId(std::move(channelId))
    , m_level(level)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_badge = new MemberBadge(context, m_user->uid, m_channelId, sharing);
    m_cards = new UserCardPresenter(this, ViewSources{*context->users, *context->images, *context->cards, nullptr});
    FixedChannelUserItem::Props props{
        .user = m_user,
        .trailing = m_badge,
        .onTap =
            [this](QPoint, QPointF windowPos) {
                if (m_context->session().identity().isCurrentUid(m_user->uid)) {
                    m_cards->showSelfUserCard(windowPos);
                } else {
                    m_cards->showCard(windowPos, m_user->uid);
                }
            },
        .onSecondaryTap =
            [this](QPoint globalPos, QPointF) {
                Q_EMIT m_context->memberMenuRequested(globalPos, m_user, m_level, m_channelId);
            },
        .wholeRowTappable = true,
    };
    m_row = new FixedChannelUserItem(std::move(props), context, this);
    column->addWidget(m_row);
}

void ChannelUserItemWrapper::update(UserPtr user, int level, bool sharing)
{
    m_level = level;
    if (user != m_user) {
        m_user = std::move(user);
        m_row->setUser(m_user);
    }
    m_badge->setSharing(sharing);
}

} // namespace zeph
