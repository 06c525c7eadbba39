#pragma once

#include "bloc/bloc.h"
#include "data/data/session_context.h"
#include "data/models/message.h"
#include "logic/bloc/channel_invitation/channel_invitation_state.h"
#include "logic/mixin/bloc_stream_mixin.h"

#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>

namespace zeph {

class HttpLocalServer;

/// The application-wide state holder of channel invitations: tokens for inviting others and who
/// received one, sending an invitation, resolving codes handed over by the service's web pages,
/// and entering the invited channel.
class ChannelInvitationBloc final : public bloc::Bloc<ChannelInvitationEvent, ChannelInvitationStates>,
                                   public BlocStreamMixin {
public:
    static inline const QString kSentToast = QStringLiteral("邀请已发送");
    static inline const QString kCannotInviteToast = QStringLiteral("无法邀请");
    static inline const QString kInvalidLinkToast = QStringLiteral("链接无效");
    static inline const QString kDetailsFailedLog = QStringLiteral("获取邀请详情失败");
    /// Clicks on one member's invite button closer together than this send once.
    static constexpr std::chrono::milliseconds kSendDebounce{300};

    using MessageHandler = std::function<void(const Message &)>;
    /// What the holder calls outside itself; each defaults to the session's provider or repository
    /// (the window's raise to the application's window service).
    struct Dependencies {
        std::function<QCoro::Task<QString>(QString areaId, QString channelId)> generateToken;
        std::function<QCoro::Task<std::optional<ChannelInvitationDetailModel>>(QString code)> detailsFromCode;
        std::function<QCoro::Task<std::optional<QString>>(QString uid)> requestSession;
        /// Hands a message to the engine; the outcome arrives on the status stream.
        std::function<void(Message message)> sendMessage;
        std::function<QMetaObject::Connection(QObject *context, MessageHandler onStatus)> messageStatusChanged;
        std::function<void()> bringWindowToTop;
        std::function<QString()> currentUid;
        /// Milliseconds since the epoch.
        std::function<qint64()> nowMs;
    };

    /// `session`: the invitation provider, repository and identity the dependencies default to.
    explicit ChannelInvitationBloc(SessionContext session, QObject *parent = nullptr, Dependencies dependencies = {});
    ~ChannelInvitationBloc() override;

    /// Follows the local server's invite codes for the life of the holder.
    void initChannelInvitationBloc(HttpLocalServer &server);

    /// Letters and digits, 6 or 11 of them: the only codes the service hands out.
    [[nodiscard]] static bool wellFormedCode(const QString &code);

protected:
    void cancelRunning() override;

private:
    QCoro::Task<> onTokenGet(ChannelInvitationTokenGet event, Emitter out);
    void onSend(ChannelInvitationSend event, Emitter out);
    void onUpdateSendedUids(ChannelUpdateSendedUids event, Emitter out);
    QCoro::Task<> onReceived(ChannelInvitationReceived event, Emitter out);
    QCoro::Task<> onEnterWithCode(ChannelInvitationEnterWithCode event, Emitter out);
    void onEnterChannel(ChannelToEnterChannel event, Emitter out);

    void watchDeliveries(const QString &token);
    void sendLater(ChannelInvitationSend event);
    QCoro::Task<> drainSends();
    QCoro::Task<> sendOne(ChannelInvitationSend event);

    Dependencies m_dependencies;
    QMetaObject::Connection m_statusSubscription;
    quint64 m_tokenRequests = 0;
    /// One timer per invitee: a burst of clicks on one member sends once.
    QHash<QString, QTimer *> m_debounce;
    QHash<QString, ChannelInvitationSend> m_pendingByUid;
    std::deque<ChannelInvitationSend> m_sendQueue;
    bool m_sending = false;
};

} // namespace zeph
