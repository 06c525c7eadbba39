#pragma once

#include "bloc/bloc.h"
#include "data/data/session_context.h"
#include "logic/bloc/relationships/relationships_event.h"
#include "logic/bloc/relationships/relationships_state.h"
#include "logic/mixin/bloc_stream_mixin.h"
#include "logic/provider/main_holder.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QSet>

#include <qcoro/qcorotask.h>

#include <chrono>

class QTimer;

namespace zeph {

class MainHolderSlots;

/// The signed-in user's friends, blocked users and waiting friend requests for the whole
/// client: loads the three server lists, reloads them on pushed relationship and person
/// events, carries out the five friend actions and keeps one search keyword per list. Every
/// user it loads also goes into the user cache.
class RelationshipsBloc final : public bloc::Bloc<RelationshipsEvent, RelationshipsState> {
public:
    static constexpr std::chrono::milliseconds kPollPeriod{10'000};
    /// Answers to one requesting user closer together than this are dropped.
    static constexpr std::chrono::milliseconds kAnswerWindow{2'000};
    static inline const QString kSelfRequestToast = QStringLiteral("你不能添加自己为好友");

    explicit RelationshipsBloc(const SessionContext &session, QObject *parent = nullptr);
    ~RelationshipsBloc() override;

    /// The order of the first load: friends, online friends, blocked users, requests.
    [[nodiscard]] static QList<RelationshipsListType> allTypes();
    /// The list type the poll timer selected last.
    [[nodiscard]] RelationshipsListType pollingType() const { return m_pollingType; }
    /// Whether the poll timer runs (for tests).
    [[nodiscard]] bool isPolling() const;

protected:
    void cancelRunning() override;

private:
    void onInitial(RelationshipsInitial event, Emitter out);
    QCoro::Task<> onRefresh(RelationshipsRefreshSubmit event, Emitter out);
    QCoro::Task<> onPushRefresh(RelationshipsPushRefresh event, Emitter out);
    QCoro::Task<> onFriendResponse(RelationshipsFriendResponseSubmit event, Emitter out);
    void onSearch(RelationshipsSearchSubmit event, Emitter out);
    QCoro::Task<> onAddFriend(RelationshipsAddFriendSubmit event, Emitter out);
    QCoro::Task<> onRemoveFriend(RelationshipsRemoveFriendSubmit event, Emitter out);
    QCoro::Task<> onRemoveBlock(RelationshipsRemoveBlockSubmit event, Emitter out);
    QCoro::Task<> onBlockFriend(RelationshipsBlockFriendSubmit event, Emitter out);

    /// Loads the lists of `types`, last first; false when a load failed (the rest is dropped).
    QCoro::Task<bool> loadChain(QList<RelationshipsListType> types, Emitter out);
    void registerEvents();
    void initPolling();
    void onPollTick();

    SessionContext m_session;
    BlocStreamMixin m_streams;
    QPointer<QTimer> m_pollTimer;
    RelationshipsListType m_pollingType = RelationshipsListType::onlineFriends;
    /// Per requesting user: when the last taken answer began, and answers still being sent.
    QHash<QString, QElapsedTimer> m_lastAnswer;
    QSet<QString> m_answering;
    /// Pushed reloads by list key: running now, and asked for again meanwhile.
    QSet<QString> m_pushRunning;
    QSet<QString> m_pushAgain;
};

/// The main window's row for the social lists: owns the one `RelationshipsBloc`.
class RelationshipsHolder final : public MainHolder {
    Q_OBJECT
public:
    RelationshipsHolder(QObject *parent, const SessionContext &session);
    [[nodiscard]] RelationshipsBloc &bloc() const { return *m_bloc; }
    void start() override;
    void close() override;

private:
    RelationshipsBloc *m_bloc;
};

/// Installs the holder's factory in the main window's tree, on `session`.
void fillRelationshipsSlot(MainHolderSlots &holderSlots, const SessionContext &session);

} // namespace zeph
