#include "ui/pages/chat/top_messages/top_message_item_badges.h"

#include "bloc/observe.h"
#include "env_service/env_service.h"
#include "logic/bloc/area/area_state.h"
#include "logic/bloc/top_message/top_message_bloc.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "ui/pages/chat/top_messages/top_message_list_parts.h"

#include <QHBoxLayout>

#include <chrono>
#include <utility>

namespace zeph {

using namespace top_message_list_parts;

TopMessageItemBadges::TopMessageItemBadges(TopMessageBloc &bloc, AreaStates *area, Message message, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_message(std::move(message))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    setFixedHeight(kBadgeHeight);
    if (area == nullptr) {
        rebuild(false);
        return;
    }
    bloc::observeSelect(
        *area, this, [](const AreaState &s) { return s.canEditTopMessage(); }, [this](bool canEdit) { rebuild(canEdit); });
}

void TopMessageItemBadges::rebuild(bool canEdit)
{
    for (auto *button : buttons()) {
        delete button;
    }
    if (canEdit) {
        if (env_service::EnvService::enabledScrollTargetMessage()) {
            layout()->addWidget(new TopMessageItemBadgeButton(TopMessageBadgeKind::scrollTo, m_bloc, m_message));
        }
        layout()->addWidget(new TopMessageItemBadgeButton(TopMessageBadgeKind::removeTop, m_bloc, m_message));
    }
    setFixedWidth(sizeHint().width());
}

QList<TopMessageItemBadgeButton *> TopMessageItemBadges::buttons() const
{
    return findChildren<TopMessageItemBadgeButton *>(QString(), Qt::FindDirectChildrenOnly);
}

QSize TopMessageItemBadges::sizeHint() const
{
    const int count = int(buttons().size());
    return {count == 0 ? 0 : count * kBadgeHeight + (count - 1) * 4, kBadgeHeight};
}

} // namespace zeph
