#include "ui/pages/area/channel_list/channel_user_item_loaded.h"

#include "ui/pages/area/channel_list/channel_drag.h"
#include "ui/pages/area/channel_list/channel_list_context.h"
#include "ui/widgets/user/user_item_name.h"
#include "ui_user/background_box.h"
#include "data/models/channel.h"
#include "ui/pages/area/channel_list/fixed_channel_user_item.h"
#include "ui/pages/area/channel_list/channel_user_item_wrapper.h"

#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>

namespace zeph {

ChannelUserItemLoaded::ChannelUserItemLoaded(ChannelListContext *context, UserPtr user, QString channelId, int level,
                                             bool sharing, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_user(std::move(user))
    , m_channelId(std::move(channelId))
    , m_level(level)
    , m_sharing(sharing)
{
    setObjectName(QStringLiteral("ChannelUserItemLoaded"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_wrapper = new ChannelUserItemWrapper(context, m_user, m_channelId, level, sharing, this);
    column->addWidget(m_wrapper);
    m_drag = new DisabledRightPointDrag(
        m_wrapper->row(),
        DisabledRightPointDrag::Props{
            .enabled = [this] { return m_context->canMoveMember(m_level); },
            .payload = [this] { return ChannelDraggableData{DraggableType::user, m_user->uid, m_channelId}; },
            .dragView =
                [this]() -> QWidget * {
                    // The copy under the pointer: no actions, on its box, at 80 % opacity.
                    auto *row = new FixedChannelUserItem(FixedChannelUserItem::Props{.user = m_user, .fadeIn = false},
                                                         m_context);
                    auto *box = new ui_user::BackgroundBox(row);
                    box->setWindowOpacity(0.8);
                    auto *effect = new QGraphicsOpacityEffect(box);
                    effect->setOpacity(0.8);
                    box->setGraphicsEffect(effect);
                    box->resize(m_wrapper->row()->size());
                    return box;
                },
        });
}

void ChannelUserItemLoaded::update(UserPtr user, int level, bool sharing)
{
    m_user = std::move(user);
    m_level = level;
    m_sharing = sharing;
    m_wrapper->update(m_user, level, sharing);
}

} // namespace zeph
