#include "ui/pages/chat/top_messages/top_message_list_item.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/top_message/top_message_bloc.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "ui/pages/chat/top_messages/top_message_list_parts.h"

#include <QPainter>

#include <utility>

namespace zeph {

using namespace top_message_list_parts;

// ---- item ----

TopMessageListItem::TopMessageListItem(TopMessageBloc &bloc, AreaStates *area, const Message &message,
                                       std::function<void()> close, bool showDivider, QWidget *parent)
    : QWidget(parent)
    , m_message(message)
    , m_showDivider(showDivider)
    , m_router(new TopMessageRouter(bloc, area, message, std::move(close), this))
{
    setObjectName(message.id());
}

int TopMessageListItem::heightAt(int width) const
{
    return 1 + m_router->heightAt(width);
}

void TopMessageListItem::resizeEvent(QResizeEvent *)
{
    m_router->setGeometry(0, 1, width(), std::max(0, height() - 1));
}

void TopMessageListItem::paintEvent(QPaintEvent *)
{
    if (m_showDivider) {
        QPainter(this).fillRect(QRect(0, 0, width(), 1), QColor::fromRgba(AppColors::raised));
    }
}

} // namespace zeph
