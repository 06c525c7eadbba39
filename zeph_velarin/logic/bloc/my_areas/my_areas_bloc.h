#pragma once

#include "bloc/bloc.h"
#include "data/data/session_context.h"
#include "data/sdk/repository/area_message.h"
#include "data/sdk/repository/im_event_streams.h"
#include "data/models/message.h"
#include "logic/bloc/my_areas/my_areas_event.h"
#include "logic/bloc/my_areas/my_areas_state.h"
#include "logic/mixin/bloc_stream_mixin.h"

#include <qcoro/qcorotask.h>

#include <QTimer>

#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace zeph {

struct MessageUnreadChanged;
struct AreaDetailChange;

/// The areas the signed-in user has joined, in the user's order, with unread flags and mention
/// counts kept current from the messaging streams; the one place that enters (and joins) an
/// area, stores a new order and reacts to being removed from an area.
class MyAreasBloc final : public bloc::Bloc<MyAreasEvent, MyAreasState>, public BlocStreamMixin {
public:
    /// The unread round after a fetch is repeated once after this.
    static constexpr std::chrono::milliseconds kUnreadRecheckDelay{3000};
    static inline const QString kInitChannelMessagesToast = QStringLiteral("初始化域聊天消息");
    static inline const QString kInviteSentToast = QStringLiteral("邀请已发送");
    static inline const QString kCannotInviteToast = QStringLiteral("无法邀请");
    /// How long an invitation's delivery is watched for its toast.
    static constexpr std::chrono::milliseconds kInviteWatch{3000};

    using MessageHandler = std::function<void(const Message &)>;

    /// The messaging engine's answers the holder asks for; each defaults to the session's
    /// repository.
    struct Dependencies {
        std::function<QCoro::Task<bool>(QString areaId)> hasUnread;
        std::function<QCoro::Task<QList<AreaMentionCount>>(bool fromRemote)> mentionCounts;
        std::function<QCoro::Task<AreaMentionCount>(QString areaId)> singleMentionCount;
        /// An invitation token for the area without a channel; "" on failure.
        std::function<QCoro::Task<QString>(QString areaId)> generateToken;
        std::function<QCoro::Task<std::optional<QString>>(QString uid)> requestSession;
        /// Hands a message to the engine; its outcome arrives on the status stream.
        std::function<void(Message message)> sendMessage;
        std::function<QMetaObject::Connection(QObject *context, MessageHandler onStatus)> messageStatusChanged;
        /// Milliseconds since the epoch.
        std::function<qint64()> nowMs;
    };

    /// `session`: the identity, repository and area providers the holder reads, listens to and
    /// enters areas through; `initArea`: the area entered at start, "" for none.
    MyAreasBloc(SessionContext session, QString initArea, QObject *parent = nullptr, Dependencies dependencies = {});
    ~MyAreasBloc() override;

    /// Cancels the stream subscriptions and the invitation watches, then closes the holder.
    void close();

    /// Invitations whose delivery is still watched (each for at most `kInviteWatch`).
    [[nodiscard]] int inviteWatches() const { return static_cast<int>(m_inviteWatches.size()); }

    /// Leaves the area on the server; true when it was left.
    QCoro::Task<bool> quitArea(QString areaId);

    /// Whether the signed-in user owns the area.
    [[nodiscard]] bool isAreaOwner(const QString &areaId) const;
    [[nodiscard]] bool isNotAreaOwner(const QString &areaId) const { return !isAreaOwner(areaId); }

private:
    void addIfOpen(MyAreasEvent event);
    void registerEvents();
    void onAreaMessage(const QString &areaId);
    void onUnreadChanged(const MessageUnreadChanged &change);
    void onPushedAreaEvent(const SocketPayload &payload);
    void onAreaDetailChanged(const AreaDetailChange &change);

    void onInitialize(MyAreasInitialize event, Emitter out);
    QCoro::Task<> onFetch(MyAreasFetchAreaList event, Emitter out);
    void onInfoUpdated(MyAreasInfoUpdated event, Emitter out);
    QCoro::Task<> onEnterAndJoin(MyAreasEnterAndJoinArea event, Emitter out);
    QCoro::Task<> onAreaInvite(MyAreasAreaInvite event, Emitter out);
    void watchInvitation(const QString &token);
    void endInviteWatches();
    void onAllUnread(MyAreasAllUnreadMessageOrNot event, Emitter out);
    QCoro::Task<> onUnread(MyAreasUnreadMessageOrNot event, Emitter out);
    QCoro::Task<> onMentionCount(MyAreasRefreshedMentionCount event, Emitter out);
    QCoro::Task<> onSingleMentionCount(MyAreasRefreshedMentionCountWithAreaIdFromRemote event, Emitter out);
    void onQuit(MyAreaHasAreaQuit event, Emitter out);
    void onClearEnterId(MyAreasClearEnterId event, Emitter out);
    QCoro::Task<> onSortChanged(MyAreasSortChanged event, Emitter out);

    SessionContext m_session;
    Dependencies m_dependencies;
    bool m_registered = false;
    /// One status subscription per invitation, ended by its timer (the key).
    std::map<QTimer *, QMetaObject::Connection> m_inviteWatches;
};

} // namespace zeph
