#pragma once

#include "ui/pages/chat/messages/message_decoration/message_row_holders.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>

namespace zeph {

class ChattingBloc;
class Message;
class MessageList;
struct MessageActionHooks;

/// An area's text channel page: the list with the pinned bar's slot over its top (14 px in
/// from both sides), the send-bar tooltip row and the area send bar; bound by the area page.
class AreaMessagesPage final : public QWidget {
    Q_OBJECT
public:
    /// What the area page hands the rows of its list.
    struct Rows {
        /// The menus' reach (privileges, pins, reply…).
        std::shared_ptr<MessageActionHooks> hooks;
        /// A secondary click on a sender's avatar (the member menu).
        std::function<void(const Message &, QPoint globalPos)> avatarMenu;
        /// The holders above the page; the list follows the tree's focus and mixer holders.
        MessageRowHolders holders;
    };
    explicit AreaMessagesPage(ChattingBloc &bloc, QWidget *parent = nullptr, Rows rows = {});
    [[nodiscard]] MessageList *list() const { return m_list; }
    /// Where the pinned-message bar goes.
    [[nodiscard]] QWidget *pinnedBarSlot() const { return m_pinnedSlot; }
    [[nodiscard]] QWidget *sendBarSlot() const { return m_sendBarSlot; }
    /// Puts the send bar in its slot; the slot then takes the bar's height.
    void setSendBar(QWidget *sendBar);
    /// The hint row between the list and the send bar, 10 px in from the left; it takes room
    /// only while it shows.
    void setSendBarTooltip(QWidget *tooltip);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placePinnedSlot();
    void place();
    MessageList *m_list;
    QWidget *m_pinnedSlot;
    QWidget *m_sendBarSlot;
    QWidget *m_sendBar = nullptr;
    QWidget *m_tooltip = nullptr;
};

} // namespace zeph
