#pragma once

#include "ui/pages/chat/friend_actions/friend_list_actions.h"
#include "ui/pages/chat/send_bar/bars/blocked_send_bar.h"

#include <QObject>
#include <QPointer>


namespace zeph {

/// The blocked bar's "移出黑名单": the friend actions' confirmed unblock over the holders given
/// (the builder's tree's), asked over the widget this is parented to. A tap while the question is
/// open is ignored.
class FriendContactBlockList final : public QObject, public ContactBlockList {
    Q_OBJECT
public:
    explicit FriendContactBlockList(QObject *parent = nullptr, FriendListActions::Holders holders = {});
    void removeFromBlockList(const QString &uid) override;
    [[nodiscard]] bool isAsking() const { return m_asking; }

    /// A blocked bar for `uid` that owns its block list.
    [[nodiscard]] static BlockedSendBar *makeBar(const QString &uid, FriendListActions::Holders holders);

private:
    QCoro::Task<> unblock(QString uid);

    FriendListActions::Holders m_holders;
    QPointer<FriendListActions> m_actions;
    bool m_asking = false;
};

} // namespace zeph
