#include "ui/pages/chat/top_messages/top_message_item_badge_button.h"

#include "logic/bloc/top_message/top_message_bloc.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "ui/pages/chat/top_messages/top_message_list_parts.h"

#include <QHBoxLayout>
#include <QPointer>

namespace zeph {

using namespace top_message_list_parts;

// ---- badges ----

TopMessageItemBadgeButton::TopMessageItemBadgeButton(TopMessageBadgeKind kind, TopMessageBloc &bloc, Message message,
                                                     QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    const bool scroll = kind == TopMessageBadgeKind::scrollTo;
    ui::BoxedIconProps props;
    props.source = scroll ? QStringLiteral("assets/vectors/chat/scroll_to_message.svg")
                          : QStringLiteral("assets/vectors/chat/remove_top.svg");
    props.size = 20;
    props.tooltip = scroll ? QStringLiteral("定位消息") : QStringLiteral("取消置顶");
    props.tooltipOffset = QPointF(0, -14); // below the badge
    props.hoverBackground = true;
    QPointer<TopMessageBloc> holder(&bloc);
    props.onTap = [holder, scroll, message] {
        if (!holder || holder->isClosed()) {
            return;
        }
        if (scroll) {
            holder->add(TopMessageScrollToMessage::message(message, false));
        } else {
            holder->add(TopMessageToggleMessage{message.id(), false});
        }
    };
    m_icon = new ui::BoxedIcon(props, this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_icon);
    setFixedSize(kBadgeHeight, kBadgeHeight);
}

} // namespace zeph
