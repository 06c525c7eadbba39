#pragma once

#include "bloc/bloc.h"
#include "logic/bloc/chatting/chatting_event.h"
#include "logic/bloc/chatting/chatting_state.h"
#include "data/models/session.h"

#include <QList>
#include <QMetaObject>
#include <QSet>
#include <QString>

#include <memory>

namespace zeph {

class AuthDataProvider;
class EmojiDataProvider;
class ImRepository;
class InvitationChannelProvider;
class SessionContext;
class UnreadCounts;
class UserDataProvider;

/// The timeline of one chat page: pages messages in from the engine, merges arriving ones,
/// replaces changed ones, reports read marks and forwards message operations. It also keeps
/// the people its rows show (`ChattingState::people`): read from the user cache as messages
/// join the window, fetched once when unknown, and followed through one subscription to the
/// cache's stream.
class ChattingBloc final : public bloc::Bloc<ChattingEvent, ChattingState> {
public:
    ChattingBloc(QString name, const SessionContext &session, QObject *parent = nullptr);
    /// A holder that starts with a given window (for previews and benchmarks); events are
    /// handled as usual from there on.
    ChattingBloc(QString name, const SessionContext &session, ChattingState initial, QObject *parent = nullptr);
    ~ChattingBloc() override;

    [[nodiscard]] const QString &blocName() const { return m_name; }
    /// The engine the timeline reads and writes through.
    [[nodiscard]] ImRepository &repository() const { return m_repository; }
    /// The session's channel invitations, for the invitation cards of the timeline's rows.
    [[nodiscard]] InvitationChannelProvider &invitations() const { return m_invitations; }
    [[nodiscard]] const QSet<QString> &pendingReadIds() const { return m_pendingReadIds; }

protected:
    void cancelRunning() override;

private:
    void registerEvents();
    void registerHandlers();
    // Whether an engine event belongs to the bound conversation.
    [[nodiscard]] bool matches(const Message &message) const;
    void log(const QString &text) const;

    void onMessageComing(const Message &message);
    void onMessageListChanged(const Message &message);
    void onAttachmentStatusChanged(const Message &message);
    void onMessageStatusChanged(const Message &message);
    void onUnreadCounted(const QString &areaId, const QString &channelId, int count);
    void onWholeAreaChanged(const QString &areaId);
    void onSessionReady(const QString &sessionId);
    void onUserPublished(const UserPtr &user);

    void onInitial(ChattingInitial event, Emitter out);
    QCoro::Task<> onCreate(ChattingCreate event, Emitter out);
    void onRecreate(ChattingRecreate event, Emitter out);
    QCoro::Task<> onHistoryInit(ChattingHistoryInit event, Emitter out);
    QCoro::Task<> onMeetTop(ChattingMeetTop event, Emitter out);
    QCoro::Task<> onMeetBottom(ChattingMeetBottom event, Emitter out);
    QCoro::Task<> onRestAtEnd(ChattingRestAtEnd event, Emitter out);
    QCoro::Task<> onMessageComingEvent(ChattingMessageComing event, Emitter out);
    QCoro::Task<> onReplaceMessage(ChattingReplaceMessage event, Emitter out);
    void onMessagePending(ChattingMessagePending event, Emitter out);
    QCoro::Task<> onUnreadCount(ChattingMessageUnreadCount event, Emitter out);
    void onLastRead(ChattingMessageLastReadMessageIDSetting event, Emitter out);
    QCoro::Task<> onRecall(ChattingRecallMessage event, Emitter out);
    QCoro::Task<> onDelete(ChattingDeleteMessage event, Emitter out);
    QCoro::Task<> onResend(ChattingResendMessage event, Emitter out);
    QCoro::Task<> onStartDownload(ChattingStartDownload event, Emitter out);
    QCoro::Task<> onCancelDownload(ChattingCancelDownload event, Emitter out);
    QCoro::Task<> onCancelUpload(ChattingCancelUpload event, Emitter out);
    void onRequestUpdateAttachment(ChattingRequestUpdateAttachmentEvent event, Emitter out);
    QCoro::Task<> onTryDownloadThumbnail(ChattingTryDownloadMessageThumbnail event, Emitter out);
    void onPersonPublished(ChattingPersonPublished event, Emitter out);

    /// `next` with the people of the messages that joined the window or changed (all of them
    /// with `all`) read from the cache; the unknown ones are fetched.
    [[nodiscard]] ChattingState withPeople(ChattingState next, bool all = false);
    [[nodiscard]] TimelinePeople noPeople() const;
    void fetchPeople(const QList<UserId> &ids);

    void holdUntilFirstPage(const Message &message);
    // Puts a newer copy of a held message in its place; false when it is not held.
    bool replaceHeld(const Message &message);

    // True while the handler that started in `binding` may still change the state.
    // The binding a read started under. Asked after an await, when the holder may be gone, it
    // reads only the emitter and the shared counter, never the holder itself.
    struct Binding {
        std::shared_ptr<const quint64> current;
        quint64 value = 0;
    };
    [[nodiscard]] Binding currentBinding() const { return {m_binding, *m_binding}; }
    [[nodiscard]] static bool live(const Emitter &out, const Binding &binding)
    {
        return !out.isDone() && *binding.current == binding.value;
    }

    QString m_name;
    ImRepository &m_repository;
    UserDataProvider &m_users;
    AuthDataProvider &m_identity;
    EmojiDataProvider &m_emojis;
    InvitationChannelProvider &m_invitations;
    QSet<QString> m_askedPeople; // fetched once for the holder's life
    std::shared_ptr<UnreadCounts> m_counts; // the unread counts the area's list shows too
    QList<QMetaObject::Connection> m_subscriptions;
    QSet<QString> m_pendingReadIds;
    // Grows with every binding, so results asked for under an earlier one change nothing.
    std::shared_ptr<quint64> m_binding = std::make_shared<quint64>(0);
    // Messages that arrived before the first page was shown: the page may have been read before
    // they were stored, so they join it when it comes (latest copy of each, in arrival order).
    QList<Message> m_arrivedBeforePage;
    bool m_rereadForHeld = false; ///< the empty first page was read again once for them
    // The window ends with the newest message the engine has stored: an arrival then follows
    // it directly, with nothing to read in between. Cleared by a jump and by a lost connection
    // (the engine may store what it missed without announcing each message).
    bool m_reachesNewest = false;
};

} // namespace zeph
