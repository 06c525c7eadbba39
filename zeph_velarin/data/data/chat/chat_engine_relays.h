#pragma once

#include "data/models/session.h"
#include "data/models/user_id.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace zeph {

/// Reaction changes to the messaging engine, and who reacted with an emoji.
class ReactionProvider {
public:
    [[nodiscard]] static ReactionProvider &instance();

    /// Handed to the engine without waiting for its answer.
    void setReaction(const QString &emoji, bool isReply, const QString &messageId);
    /// The people who reacted with `emoji` to the message, in the engine's order.
    QCoro::Task<QList<UserId>> getReactionDetail(QString emoji, QString messageId);

private:
    ReactionProvider() = default;
};

/// The direct-chat session list, straight from the messaging engine.
class SessionDataProvider {
public:
    [[nodiscard]] static SessionDataProvider &instance();
    QCoro::Task<QList<Session>> getSessions();

private:
    SessionDataProvider() = default;
};

} // namespace zeph
