#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/channel_invitation/invite_message_builder.h"

#include "data/data/last_text_channel_provider.h"
#include "data/data/last_voice_channel_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "service/account/auth_data_provider.h"
#include "logic/app_window/app_window_service.h"
#include "service/http_local_server/http_local_server.h"
#include "timing/durations.h"

#include <QDateTime>
#include <QRegularExpression>

namespace zeph {

namespace {

const logging::Logger kLog(QStringLiteral("bloc.ChannelInvitation"));

ChannelInvitationBloc::Dependencies withDefaults(const SessionContext &session, ChannelInvitationBloc::Dependencies d)
{
    InvitationChannelProvider *invitations = &session.invitations();
    ImRepository *im = &session.repository();
    AuthDataProvider *identity = &session.identity();
    if (!d.generateToken) {
        d.generateToken = [invitations](QString areaId, QString channelId) {
            return invitations->generateInvitationToken(std::move(areaId), std::move(channelId));
        };
    }
    if (!d.detailsFromCode) {
        d.detailsFromCode = [invitations](QString code) {
            return invitations->getInvitationDetailsFromCode(std::move(code));
        };
    }
    if (!d.requestSession) {
        d.requestSession = [im](QString uid) { return im->requestSession(std::move(uid)); };
    }
    if (!d.sendMessage) {
        // Not awaited: delivery is learnt from the status stream.
        d.sendMessage = [im](Message message) { (void)im->sendMessage(std::move(message)); };
    }
    if (!d.messageStatusChanged) {
        d.messageStatusChanged = [im](QObject *context, ChannelInvitationBloc::MessageHandler onStatus) {
            return im->messageStatusChanged(context, std::move(onStatus));
        };
    }
    if (!d.bringWindowToTop) {
        d.bringWindowToTop = [] { (void)AppWindowService::instance().bringWindowToTop(); };
    }
    if (!d.currentUid) {
        d.currentUid = [identity] { return identity->uid(); };
    }
    if (!d.nowMs) {
        d.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    }
    return d;
}

ChannelInvitationStates::Changes detailChanges(const ChannelInvitationDetailModel &detail)
{
    ChannelInvitationStates::Changes changes;
    changes.status = detail.status;
    changes.areaId = detail.area;
    changes.areaName = detail.areaName;
    changes.channelId = detail.channel;
    changes.channelName = detail.channelName;
    changes.channelType = detail.channelType;
    changes.inviterUid = detail.inviteUid;
    changes.areaAvatar = detail.areaAvatar;
    return changes;
}

} // namespace

ChannelInvitationBloc::ChannelInvitationBloc(SessionContext session, QObject *parent, Dependencies dependencies)
    : Bloc(ChannelInvitationStates{}, parent)
    , m_dependencies(withDefaults(session, std::move(dependencies)))
{
    on<ChannelInvitationTokenGet>(&ChannelInvitationBloc::onTokenGet);
    on<ChannelInvitationSend>(&ChannelInvitationBloc::onSend);
    on<ChannelUpdateSendedUids>(&ChannelInvitationBloc::onUpdateSendedUids);
    on<ChannelInvitationReceived>(&ChannelInvitationBloc::onReceived);
    on<ChannelInvitationEnterWithCode>(&ChannelInvitationBloc::onEnterWithCode);
    on<ChannelToEnterChannel>(&ChannelInvitationBloc::onEnterChannel);
}

ChannelInvitationBloc::~ChannelInvitationBloc()
{
    ChannelInvitationBloc::cancelRunning();
}

void ChannelInvitationBloc::cancelRunning()
{
    Bloc::cancelRunning();
    unregisterEvents();
    QObject::disconnect(m_statusSubscription);
    for (QTimer *timer : std::as_const(m_debounce)) {
        timer->stop();
    }
    m_pendingByUid.clear();
    m_sendQueue.clear();
}

bool ChannelInvitationBloc::wellFormedCode(const QString &code)
{
    static const QRegularExpression pattern(QStringLiteral(R"(\A(?:[A-Za-z0-9]{6}|[A-Za-z0-9]{11})\z)"));
    return pattern.match(code).hasMatch();
}

void ChannelInvitationBloc::initChannelInvitationBloc(HttpLocalServer &server)
{
    addSubscription(QObject::connect(&server, &HttpLocalServer::inviteCodeReceived, this, [this](const QString &code) {
        // The page's origin was checked by the server; the code itself is still outside input.
        if (!wellFormedCode(code)) {
            kLog.warning(QStringLiteral("ignored a malformed invitation code of %1 characters").arg(code.size()));
            return;
        }
        add(ChannelInvitationReceived{code});
        m_dependencies.bringWindowToTop();
    }));
}

QCoro::Task<> ChannelInvitationBloc::onTokenGet(ChannelInvitationTokenGet event, Emitter out)
{
    out(state().copyWith({.areaInviteIds = QStringList{}}));
    const quint64 request = ++m_tokenRequests;
    QPointer<ChannelInvitationBloc> self(this);
    const QString token = co_await m_dependencies.generateToken(event.areaId, event.channelId);
    // A newer request owns the token and the delivery subscription, whatever order answers come in.
    if (!self || out.isDone() || token.isEmpty() || request != m_tokenRequests) {
        co_return;
    }
    out(state().copyWith({.token = token}));
    watchDeliveries(token);
}

void ChannelInvitationBloc::watchDeliveries(const QString &token)
{
    QObject::disconnect(m_statusSubscription);
    m_statusSubscription = m_dependencies.messageStatusChanged(this, [this, token](const Message &message) {
        const auto *invite = message.as<InviteMessage>();
        if (invite == nullptr || invite->senderUid != m_dependencies.currentUid() || invite->invitationToken != token
            || invite->state != MessageStatus::success) {
            return;
        }
        ToastService::success(kSentToast);
        QStringList ids = state().areaInviteIds;
        ids.append(invite->receiverId);
        add(ChannelUpdateSendedUids{ids});
    });
}

void ChannelInvitationBloc::onUpdateSendedUids(ChannelUpdateSendedUids event, Emitter out)
{
    out(state().copyWith({.areaInviteIds = event.uids}));
}

void ChannelInvitationBloc::onSend(ChannelInvitationSend event, Emitter)
{
    sendLater(std::move(event));
}

void ChannelInvitationBloc::sendLater(ChannelInvitationSend event)
{
    const QString uid = event.uid;
    m_pendingByUid.insert(uid, std::move(event));
    QTimer *&timer = m_debounce[uid];
    if (timer == nullptr) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, uid] {
            const auto it = m_pendingByUid.find(uid);
            if (it == m_pendingByUid.end() || isClosed()) {
                return;
            }
            m_sendQueue.push_back(std::move(*it));
            m_pendingByUid.erase(it);
            if (!m_sending) {
                (void)drainSends();
            }
        });
    }
    timer->start(timing::scaled(kSendDebounce));
}

QCoro::Task<> ChannelInvitationBloc::drainSends()
{
    // Invitations go out one after another, in the order their debounce ended.
    m_sending = true;
    QPointer<ChannelInvitationBloc> self(this);
    while (self && !m_sendQueue.empty() && !isClosed()) {
        ChannelInvitationSend next = std::move(m_sendQueue.front());
        m_sendQueue.pop_front();
        co_await sendOne(std::move(next));
    }
    if (self) {
        m_sending = false;
    }
}

QCoro::Task<> ChannelInvitationBloc::sendOne(ChannelInvitationSend event)
{
    const QString token = state().token;
    QPointer<ChannelInvitationBloc> self(this);
    const std::optional<QString> session = co_await m_dependencies.requestSession(event.uid);
    if (!self || isClosed()) {
        co_return;
    }
    if (!session || session->isEmpty() || token.isEmpty()) {
        ToastService::debug(kCannotInviteToast);
        co_return;
    }
    const InviteMessage message = buildInviteMessage({.token = token, .area = event.area,
                                                      .senderUid = m_dependencies.currentUid(), .receiverUid = event.uid,
                                                      .sessionId = *session, .nowMs = m_dependencies.nowMs()});
    m_dependencies.sendMessage(Message(message));
}

QCoro::Task<> ChannelInvitationBloc::onReceived(ChannelInvitationReceived event, Emitter out)
{
    QPointer<ChannelInvitationBloc> self(this);
    const auto detail = co_await m_dependencies.detailsFromCode(event.code);
    if (!self || out.isDone()) {
        co_return;
    }
    if (!detail) {
        kLog.warning(kDetailsFailedLog);
        co_return;
    }
    auto changes = detailChanges(*detail);
    changes.dealInvitationContentTimes = state().dealInvitationContentTimes + 1;
    out(state().copyWith(changes));
}

QCoro::Task<> ChannelInvitationBloc::onEnterWithCode(ChannelInvitationEnterWithCode event, Emitter out)
{
    QPointer<ChannelInvitationBloc> self(this);
    const auto detail = co_await m_dependencies.detailsFromCode(event.code);
    if (!self || out.isDone()) {
        co_return;
    }
    if (!detail || detail->expired()) {
        ToastService::error(kInvalidLinkToast);
        kLog.warning(kDetailsFailedLog);
        co_return;
    }
    out(state().copyWith(detailChanges(*detail)));
    add(ChannelToEnterChannel{detail->area, detail->channel, std::nullopt});
}

void ChannelInvitationBloc::onEnterChannel(ChannelToEnterChannel event, Emitter out)
{
    ChannelInvitationStates::Changes changes;
    changes.pressEnterChannelTimes = state().pressEnterChannelTimes + 1;
    changes.areaId = event.areaId;
    changes.channelId = event.channelId;
    changes.channelType = event.channelType;
    out(state().copyWith(changes));
    if (state().channelInvitationDetailModel().isVoiceChannel()) {
        LastVoiceChannelProvider::setVoiceChannelCache(event.areaId, event.channelId);
    } else {
        LastTextChannelProvider::setTextChannelCache(event.areaId, event.channelId);
    }
}

} // namespace zeph
