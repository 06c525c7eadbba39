#pragma once

#include "bloc/state_holder.h"
#include "data/models/message.h"
#include "logic/bloc/area/area_state.h"
#include "ui/pages/chat/top_messages/top_message_item_badges.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace zeph {

/// The area state the rows read (the area's holder; tests hand in their own).
using AreaStates = bloc::StateHolder<AreaState>;
class MessageRow;
struct MessageRowActions;
class TopMessageBloc;

/// A pinned message's body in the list's row container, with the badges as its toolbar while
/// lit. A deleted or recalled message shows nothing.
class TopMessageRouter final : public QWidget {
    Q_OBJECT
public:
    TopMessageRouter(TopMessageBloc &bloc, AreaStates *area, const Message &message, std::function<void()> close,
                     QWidget *parent = nullptr);
    [[nodiscard]] int heightAt(int width) const;
    [[nodiscard]] MessageRow *row() const { return m_row; }
    [[nodiscard]] TopMessageItemBadges *badges() const { return m_badges; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void place();
    Message m_message;
    MessageRow *m_row = nullptr;
    TopMessageItemBadges *m_badges = nullptr;
    std::shared_ptr<MessageRowActions> m_actions;
};

} // namespace zeph
