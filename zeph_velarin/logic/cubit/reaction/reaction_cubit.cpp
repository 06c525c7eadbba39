#include "logic/cubit/reaction/reaction_cubit.h"

#include "data/data/chat/chat_engine_relays.h"
#include "logic/provider/main_holder_slots.h"
#include "timing/durations.h"

#include <QTimer>

namespace zeph {

QString ReactionState::toString() const
{
    return QStringLiteral("ReactionState { users: %1 }").arg(users.size());
}

ReactionCubit::ReactionCubit(ReactionProvider &reactions, QObject *parent, Dependencies dependencies)
    : Cubit(ReactionState{}, parent)
    , m_dependencies(std::move(dependencies))
{
    if (!m_dependencies.send) {
        m_dependencies.send = [&reactions](const QString &emoji, bool add, const QString &messageId) {
            reactions.setReaction(emoji, add, messageId);
        };
    }
    if (!m_dependencies.detail) {
        m_dependencies.detail = [&reactions](QString messageId, QString emoji) {
            return reactions.getReactionDetail(std::move(emoji), std::move(messageId));
        };
    }
}

ReactionCubit::~ReactionCubit()
{
    ReactionCubit::cancelRunning();
}

void ReactionCubit::setReaction(const QString &emoji, bool add, const QString &messageId)
{
    if (isClosed()) {
        return;
    }
    const QString key = messageId + QLatin1Char('_') + emoji;
    if (auto found = m_timers.find(key); found != m_timers.end()) {
        delete found->timer;
        m_timers.erase(found);
    }
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(timing::scaled(kSetReactionDelay));
    connect(timer, &QTimer::timeout, this, [this, key] { fire(key); });
    m_timers.insert(key, Pending{timer, emoji, add, messageId});
    timer->start();
}

void ReactionCubit::fire(const QString &key)
{
    auto found = m_timers.find(key);
    if (found == m_timers.end()) {
        return;
    }
    const Pending pending = *found;
    m_timers.erase(found);
    if (pending.timer) {
        pending.timer->deleteLater();
    }
    m_dependencies.send(pending.emoji, pending.add, pending.messageId);
}

void ReactionCubit::cancelRunning()
{
    const QList<QString> keys = m_timers.keys();
    for (const QString &key : keys) {
        fire(key);
    }
}

QCoro::Task<> ReactionCubit::getReactionDetail(QString messageId, QString emoji)
{
    const QPointer<ReactionCubit> self(this);
    auto ask = m_dependencies.detail(std::move(messageId), std::move(emoji));
    QList<UserId> users = co_await std::move(ask);
    if (self && !isClosed()) {
        emitState(ReactionState{std::move(users)});
    }
}

void ReactionCubit::clearReactionDetail()
{
    emitState(ReactionState{});
}

ReactionHolder::ReactionHolder(QObject *parent, ReactionProvider &reactions, ReactionCubit::Dependencies dependencies)
    : MainHolder(parent)
    , m_cubit(new ReactionCubit(reactions, this, std::move(dependencies)))
{
}

void ReactionHolder::close()
{
    m_cubit->close();
}

void fillReactionSlot(MainHolderSlots &holderSlots, const SessionContext &session)
{
    holderSlots.fill(MainHolderRow::reaction, [&reactions = session.reactions()](QObject *parent, const QString &) -> MainHolder * {
        return new ReactionHolder(parent, reactions);
    });
}

} // namespace zeph
