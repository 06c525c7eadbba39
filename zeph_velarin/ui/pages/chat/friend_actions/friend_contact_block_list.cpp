#include "ui/pages/chat/friend_actions/friend_contact_block_list.h"

#include "logic/bloc/relationships/relationships_bloc.h"

namespace zeph {

FriendContactBlockList::FriendContactBlockList(QObject *parent, FriendListActions::Holders holders)
    : QObject(parent)
    , m_holders(std::move(holders))
{
}

BlockedSendBar *FriendContactBlockList::makeBar(const QString &uid, FriendListActions::Holders holders)
{
    auto *contacts = new FriendContactBlockList(nullptr, std::move(holders));
    auto *bar = new BlockedSendBar(contacts, uid);
    contacts->setParent(bar); // goes with the bar, so the bar's pointer never dangles
    return bar;
}

void FriendContactBlockList::removeFromBlockList(const QString &uid)
{
    if (m_asking || uid.isEmpty()) {
        return;
    }
    auto started = unblock(uid); // runs on its own; the guard below keeps it single
}

QCoro::Task<> FriendContactBlockList::unblock(QString uid)
{
    auto *host = qobject_cast<QWidget *>(parent());
    if (host == nullptr) {
        co_return;
    }
    const FriendListActions::Holders holders = m_holders;
    if (m_actions == nullptr) {
        m_actions = new FriendListActions(host, holders);
    }
    // The question names the user as the block list has them; otherwise by id alone.
    User user;
    if (holders.relationships) {
        for (const UserPtr &blocked : holders.relationships->state().blockedFriends()) {
            if (blocked && blocked->uid == uid) {
                user = *blocked;
                break;
            }
        }
    }
    user.uid = uid;
    QPointer<FriendContactBlockList> self(this);
    m_asking = true;
    auto asking = m_actions->removeBlocked(std::move(user));
    co_await std::move(asking);
    if (self) {
        m_asking = false;
    }
}

} // namespace zeph
