#pragma once

#include "bloc/bloc.h"
#include "data/data/session_context.h"
#include "logic/bloc/sessions/sessions_event.h"
#include "logic/bloc/sessions/sessions_state.h"
#include "logic/mixin/bloc_stream_mixin.h"
#include "logic/provider/chat_dot_holder.h"

#include <QHash>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>

namespace zeph {

class MainHolderSlots;
class Message;
class NotificationDataProvider;
class RelationshipsBloc;

/// The signed-in user's direct chats: the engine's session list, an unread count per session,
/// the open chat and the list's search text. The one place that opens, closes and mutes a
/// session, and that plays the chat tone when the engine asks for it.
class SessionsBloc final : public bloc::Bloc<SessionsEvent, SessionsState> {
public:
    static constexpr std::chrono::milliseconds kStartDelay{1'500};
    static inline const QString kRemoveFailedToast = QStringLiteral("删除失败");

    struct Dependencies {
        /// The user's notification switches and volume; the chat tone plays only with the chat
        /// beep switch (`UpdateSettingType::mute`) on.
        NotificationDataProvider *notifications = nullptr;
        /// Plays the message tone at a volume from 0 to 1; the audio service's by default.
        std::function<void(double volume)> tone;
    };

    SessionsBloc(const SessionContext &session, Dependencies dependencies, QObject *parent = nullptr);
    ~SessionsBloc() override;

    /// Engine reads of unread counts started so far (for tests and benchmarks).
    [[nodiscard]] int unreadReads() const { return m_unreadReads; }

protected:
    void cancelRunning() override;

private:
    QCoro::Task<> onInitial(SessionsInitial event, Emitter out);
    QCoro::Task<> onRefresh(SessionsRefreshSubmit event, Emitter out);
    QCoro::Task<> onRefreshUnread(SessionsRefreshUnread event, Emitter out);
    QCoro::Task<> onStart(SessionsStartSubmit event, Emitter out);
    QCoro::Task<> onRemove(SessionsRemoveSubmit event, Emitter out);
    void onMute(SessionsMuteSubmit event, Emitter out);
    void onSearch(SessionsSearchSubmit event, Emitter out);

    void registerEvents();
    void onNewMessage(const Message &message);
    void onPlaySessionSound();

    SessionContext m_session;
    Dependencies m_dependencies;
    BlocStreamMixin m_streams;
    /// Per session id: the newest count read started; an older read that ends later is dropped.
    QHash<QString, quint64> m_unreadTicket;
    quint64 m_nextTicket = 0;
    int m_unreadReads = 0;
};

/// The main window's row for the direct chats: owns the one `SessionsBloc` and lights the chat
/// button's dot for unread chats or a waiting friend request (from `relationships`, when given).
class SessionsHolder final : public ChatDotHolder {
    Q_OBJECT
public:
    SessionsHolder(QObject *parent, const SessionContext &session, SessionsBloc::Dependencies dependencies,
                   RelationshipsBloc *relationships = nullptr);
    [[nodiscard]] SessionsBloc &bloc() const { return *m_bloc; }
    [[nodiscard]] bool hasDot() const override { return m_dot; }
    void start() override;
    void close() override;

private:
    void updateDot();
    SessionsBloc *m_bloc;
    QPointer<RelationshipsBloc> m_relationships;
    bool m_dot = false;
};

/// Installs the holder's factory in the main window's tree, on `session`; the tree's
/// relationships row feeds the dot.
void fillSessionsSlot(MainHolderSlots &holderSlots,
                      const SessionContext &session, NotificationDataProvider &notifications);

} // namespace zeph
