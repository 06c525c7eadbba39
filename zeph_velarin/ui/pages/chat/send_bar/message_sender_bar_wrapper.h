#pragma once

#include "ui/pages/chat/send_bar/restricted_send_bar_slots.h"
#include "ui/pages/chat/send_bar/send_bar.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace zeph {

class RelationshipsBloc;

/// The send bar of a direct chat: the blocked bar while the user is blocked, else the normal
/// bar "发送给 " and the user's name, no music bot, no mentions.
class MessageSenderBarWrapper final : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString uid;
        /// The user's display name ("" while unknown).
        std::function<QString(const QString &uid)> nameOf;
        /// Whether the friends list marks the user as blocked; when unset, the state of
        /// `relationships` (never blocked without either).
        std::function<bool(const QString &uid)> isBlocked;
        /// The friends holder: a change of the user's blocked flag there chooses the bar again.
        QPointer<RelationshipsBloc> relationships;
        SendBar::Props bar;
        /// The blocked bar (empty: a plain notice).
        RestrictedSendBarSlots restricted;
    };
    explicit MessageSenderBarWrapper(Props props, QWidget *parent = nullptr);
    [[nodiscard]] SendBar *sendBar() const { return m_bar; }
    /// Chooses again (after a block or unblock).
    void rebuild();
    /// Whether the blocked bar is shown.
    [[nodiscard]] bool showsBlocked() const { return m_blocked; }

private:
    [[nodiscard]] bool isBlockedNow() const;

    Props m_props;
    bool m_blocked = false;
    QPointer<QWidget> m_content;
    QPointer<SendBar> m_bar;
};

} // namespace zeph
