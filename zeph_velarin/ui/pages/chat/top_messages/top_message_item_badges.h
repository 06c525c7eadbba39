#pragma once

#include "bloc/state_holder.h"
#include "data/models/message.h"
#include "logic/bloc/area/area_state.h"
#include "ui/pages/chat/top_messages/top_message_item_badge_button.h"

#include <QWidget>

namespace zeph {

/// The area state the rows read (the area's holder; tests hand in their own).
using AreaStates = bloc::StateHolder<AreaState>;
class TopMessageBloc;

/// The row's badges, only with the privilege to pin; they follow it live.
class TopMessageItemBadges final : public QWidget {
    Q_OBJECT
public:
    TopMessageItemBadges(TopMessageBloc &bloc, AreaStates *area, Message message, QWidget *parent = nullptr);
    [[nodiscard]] QList<TopMessageItemBadgeButton *> buttons() const;
    [[nodiscard]] QSize sizeHint() const override;

private:
    void rebuild(bool canEdit);
    TopMessageBloc &m_bloc;
    Message m_message;
};

} // namespace zeph
