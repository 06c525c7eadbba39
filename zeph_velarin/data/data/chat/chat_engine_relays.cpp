#include "data/data/chat/chat_engine_relays.h"

#include "data/sdk/repository/im_repository.h"

namespace zeph {

ReactionProvider &ReactionProvider::instance()
{
    static ReactionProvider provider;
    return provider;
}

void ReactionProvider::setReaction(const QString &emoji, bool isReply, const QString &messageId)
{
    ImRepository::instance().setReaction(emoji, isReply, messageId);
}

QCoro::Task<QList<UserId>> ReactionProvider::getReactionDetail(QString emoji, QString messageId)
{
    auto ask = ImRepository::instance().getReactionReplyPersons(emoji, messageId);
    const QStringList uids = co_await std::move(ask);
    QList<UserId> people;
    for (const QString &uid : uids) {
        people.append(UserId::fromUid(uid));
    }
    co_return people;
}

SessionDataProvider &SessionDataProvider::instance()
{
    static SessionDataProvider provider;
    return provider;
}

QCoro::Task<QList<Session>> SessionDataProvider::getSessions()
{
    auto ask = ImRepository::instance().getSessionList();
    co_return co_await std::move(ask);
}

} // namespace zeph
