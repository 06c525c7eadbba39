#pragma once

#include "bloc/cubit.h"
#include "data/data/session_context.h"
#include "data/models/user_id.h"
#include "logic/provider/main_holder.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>

class QTimer;

namespace zeph {

class MainHolderSlots;

struct ReactionState {
    /// Who reacted with the emoji of the open detail popup.
    QList<UserId> users;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const ReactionState &, const ReactionState &) = default;
};

/// Sends the reactions the user sets or clears, each at most once per 300 ms burst of clicks on
/// one message and emoji (the last click's flag wins), and holds the users of the reaction
/// detail popup.
class ReactionCubit final : public bloc::Cubit<ReactionState> {
public:
    static constexpr std::chrono::milliseconds kSetReactionDelay{300};

    /// What the cubit calls outside itself; each defaults to the reaction provider's.
    struct Dependencies {
        /// Hands a reaction to the messaging engine (emoji, add, message id).
        std::function<void(const QString &emoji, bool add, const QString &messageId)> send;
        /// The first users who reacted with the emoji (message id, emoji).
        std::function<QCoro::Task<QList<UserId>>(QString messageId, QString emoji)> detail;
    };

    explicit ReactionCubit(ReactionProvider &reactions, QObject *parent = nullptr, Dependencies dependencies = {});
    ~ReactionCubit() override;

    void setReaction(const QString &emoji, bool add, const QString &messageId);
    QCoro::Task<> getReactionDetail(QString messageId, QString emoji);
    void clearReactionDetail();
    /// Reactions still waiting.
    [[nodiscard]] int pending() const { return static_cast<int>(m_timers.size()); }

protected:
    /// Sends what is still waiting, then stops: a click just before the window closes counts.
    void cancelRunning() override;

private:
    struct Pending {
        QPointer<QTimer> timer;
        QString emoji;
        bool add = false;
        QString messageId;
    };
    void fire(const QString &key);

    Dependencies m_dependencies;
    QHash<QString, Pending> m_timers;
};

/// The main window's row for reactions: owns the one `ReactionCubit`.
class ReactionHolder final : public MainHolder {
    Q_OBJECT
public:
    ReactionHolder(QObject *parent, ReactionProvider &reactions, ReactionCubit::Dependencies dependencies = {});
    [[nodiscard]] ReactionCubit &cubit() const { return *m_cubit; }
    void close() override;

private:
    ReactionCubit *m_cubit;
};

/// Installs the holder's factory in the main window's tree, on `session`'s reactions.
void fillReactionSlot(MainHolderSlots &holderSlots, const SessionContext &session);

} // namespace zeph
