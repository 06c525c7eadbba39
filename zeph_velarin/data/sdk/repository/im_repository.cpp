#include "data/sdk/repository/im_repository.h"

#include "data/sdk/repository/im_io.h"
#include "data/sdk/repository/im_mock.h"
#include "env_service/env_service.h"
#include "etc/toast/toast_service.h"
#include "timing/durations.h"

#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <algorithm>

namespace zeph {

using env_service::EnvService;
using namespace std::chrono_literals;

namespace {

constexpr auto kConnectionLimit = 3000ms;
constexpr auto kMockLoginSettle = 1000ms;

QList<Message> visibleOnly(QList<Message> messages)
{
    messages.removeIf([](const Message &message) {
        return message.state() == MessageStatus::deleted || message.state() == MessageStatus::recall;
    });
    return messages;
}

template <class Signal, class Handler>
QMetaObject::Connection listen(ImEventStreams &streams, Signal signal, QObject *context, Handler onEvent)
{
    return QObject::connect(&streams, signal, context, std::move(onEvent));
}

} // namespace

ImRepository &ImRepository::instance()
{
    static ImRepository repository;
    return repository;
}

bool ImRepository::usesMock()
{
    return EnvService::getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM"));
}

ImEventStreams &ImRepository::streams()
{
    if (usesMock()) {
        return mock::IM::instance();
    }
    return IM::instance();
}

QMetaObject::Connection ImRepository::areaEvent(QObject *context, PayloadHandler onEvent)
{
    return listen(streams(), &ImEventStreams::areaEvent, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::personEvent(QObject *context, PayloadHandler onEvent)
{
    return listen(streams(), &ImEventStreams::personEvent, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::relationshipEvent(QObject *context, PayloadHandler onEvent)
{
    return listen(streams(), &ImEventStreams::relationshipEvent, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::accountEvent(QObject *context, PayloadHandler onEvent)
{
    return listen(streams(), &ImEventStreams::accountEvent, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::networkStateChanged(QObject *context,
                                                          std::function<void(const NetworkChangedEvent &)> onEvent)
{
    return listen(streams(), &ImEventStreams::networkStateChanged, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::messagesComing(QObject *context, MessageHandler onEvent)
{
    return listen(streams(), &ImEventStreams::messageComing, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::messageStatusChanged(QObject *context, MessageHandler onEvent)
{
    return listen(streams(), &ImEventStreams::messageStatusChanged, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::messagesListChanged(QObject *context, MessageHandler onEvent)
{
    return listen(streams(), &ImEventStreams::messagesListChanged, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::attachmentStatusChanged(QObject *context, MessageHandler onEvent)
{
    return listen(streams(), &ImEventStreams::attachmentStatusChanged, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::messageTrackEvent(QObject *context, MessageHandler onEvent)
{
    return listen(streams(), &ImEventStreams::messageTrackEvent, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::areaMessageComing(QObject *context, std::function<void(const AreaMessage &)> onEvent)
{
    return listen(streams(), &ImEventStreams::areaMessageComing, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::messageUnreadChanged(QObject *context,
                                                           std::function<void(const MessageUnreadChanged &)> onEvent)
{
    return listen(streams(), &ImEventStreams::messageUnreadChanged, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::stickerChanged(QObject *context, std::function<void(const Sticker &)> onEvent)
{
    return listen(streams(), &ImEventStreams::stickerChanged, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::sessionListChanged(QObject *context, FlagHandler onEvent)
{
    return listen(streams(), &ImEventStreams::sessionListChanged, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::playSessionSound(QObject *context, FlagHandler onEvent)
{
    return listen(streams(), &ImEventStreams::playSessionSound, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::sessionReady(QObject *context, TextHandler onEvent)
{
    return listen(streams(), &ImEventStreams::sessionReady, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::topMessageStateChanged(QObject *context, TextHandler onEvent)
{
    return listen(streams(), &ImEventStreams::topMessageStateChanged, context, std::move(onEvent));
}
QMetaObject::Connection ImRepository::dataBaseStatusChanged(QObject *context, TextHandler onEvent)
{
    return listen(streams(), &ImEventStreams::dataBaseStatusChanged, context, std::move(onEvent));
}

// Sign-in.

QCoro::Task<bool> ImRepository::init()
{
    if (usesMock()) {
        auto starting = mock::IM::instance().init();
        co_return co_await std::move(starting);
    }
    IM::instance().init(); // the engine's start-up runs on; it reports its own failures
    co_return true;
}

QCoro::Task<bool> ImRepository::login(QString deviceId, QString signature, QString uid)
{
    if (usesMock()) {
        auto signingIn = mock::IM::instance().login();
        co_return co_await std::move(signingIn);
    }
    auto signingIn = IM::instance().login(deviceId, signature, uid);
    co_return co_await std::move(signingIn);
}

QCoro::Task<bool> ImRepository::ensureLoginSuccess()
{
    if (usesMock()) {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(timing::scaled(kMockLoginSettle));
        co_await timer;
        co_return true;
    }
    // The caller goes on either way; the result now says whether the connection came up.
    auto waiting = IM::instance().waitForConnection(timing::scaled(kConnectionLimit));
    co_return co_await std::move(waiting);
}

QCoro::Task<bool> ImRepository::logout()
{
    if (EnvService::enabledMockIM()) {
        auto restarting = mock::IM::instance().init();
        co_await std::move(restarting);
        co_return true;
    }
    auto signingOut = IM::instance().logout();
    co_await std::move(signingOut);
    co_return true;
}

// Messages.

QCoro::Task<bool> ImRepository::sendMessage(Message message, std::optional<Message> replyMessage)
{
    if (usesMock()) {
        auto sending = mock::IM::instance().sendMessage(message);
        co_return co_await std::move(sending);
    }
    auto sending = IM::instance().sendMessage(message, replyMessage);
    co_return co_await std::move(sending);
}

QCoro::Task<bool> ImRepository::resendMessage(Message message)
{
    if (usesMock()) {
        auto sending = mock::IM::instance().resendMessage(message);
        co_return co_await std::move(sending);
    }
    auto sending = IM::instance().resendMessage(message);
    co_return co_await std::move(sending);
}

QCoro::Task<bool> ImRepository::deleteMessage(Message message)
{
    if (usesMock()) {
        auto deleting = mock::IM::instance().deleteMessage(message);
        co_return co_await std::move(deleting);
    }
    auto deleting = IM::instance().deleteMessage(message);
    co_return co_await std::move(deleting);
}

QCoro::Task<bool> ImRepository::recallMessage(Message message)
{
    if (usesMock()) {
        auto recalling = mock::IM::instance().revokeMessage(message);
        co_return co_await std::move(recalling);
    }
    auto recalling = IM::instance().recallMessage(message);
    co_return co_await std::move(recalling);
}

QCoro::Task<std::optional<Message>> ImRepository::getMessageById(QString areaId, QString channelId, QString messageId)
{
    if (usesMock()) {
        auto reading = mock::IM::instance().getMessageById(channelId, messageId);
        co_return co_await std::move(reading);
    }
    auto reading = IM::instance().getMessageById(areaId, channelId, messageId);
    co_return co_await std::move(reading);
}

QCoro::Task<QList<Message>> ImRepository::getMessagesByAnchor(QString channelId, QString anchorId, QString areaId,
                                                             int count)
{
    if (usesMock()) {
        auto reading = mock::IM::instance().getMessagesByAnchor(channelId, anchorId, count);
        const std::optional<QList<Message>> page = co_await std::move(reading);
        co_return visibleOnly(page.value_or(QList<Message>{}));
    }
    auto reading = IM::instance().getMessagesByAnchor(channelId, anchorId, areaId, count);
    co_return visibleOnly(co_await std::move(reading));
}

QCoro::Task<QList<Message>> ImRepository::getMessagesBetweenIds(QString endMessageId, QString channelId,
                                                               QString startMessageId)
{
    if (usesMock()) {
        co_return QList<Message>{};
    }
    auto reading = IM::instance().getMessagesBetweenIds(endMessageId, channelId, startMessageId);
    co_return visibleOnly(co_await std::move(reading));
}

QCoro::Task<std::optional<Message>> ImRepository::getLatestMessage(QString channelId, QString areaId)
{
    if (usesMock()) {
        auto reading = mock::IM::instance().getLatestMessage(channelId);
        co_return co_await std::move(reading);
    }
    auto reading = IM::instance().getLatestMessage(channelId, areaId);
    co_return co_await std::move(reading);
}

QCoro::Task<bool> ImRepository::checkLatestMessage(QString messageId, QString sessionId)
{
    if (usesMock()) {
        co_return true;
    }
    auto checking = IM::instance().checkLatestMessage(messageId, sessionId);
    co_return co_await std::move(checking);
}

// Read marks and counts.

void ImRepository::setLastReadMessageID(const QString &areaId, const QString &messageId, const QString &channelId)
{
    if (usesMock()) {
        startDetached(mock::IM::instance().setLastReadMessageID(areaId, messageId, channelId),
                      QStringLiteral("setLastReadMessageID"));
        return;
    }
    startDetached(IM::instance().setLastReadMessageID(areaId, messageId, channelId),
                  QStringLiteral("setLastReadMessageID"));
}

QCoro::Task<std::optional<int>> ImRepository::getUnreadMessageCount(QString channelId, QString areaId)
{
    if (usesMock()) {
        auto counting = mock::IM::instance().getUnreadMessageCount(channelId);
        co_return co_await std::move(counting);
    }
    auto counting = IM::instance().getUnreadMessageCount(channelId, areaId);
    co_return co_await std::move(counting);
}

QCoro::Task<bool> ImRepository::getAreaHasUnreadMessage(QString areaId)
{
    if (usesMock()) {
        auto reading = mock::IM::instance().getAreaUnreadMessageOrNot();
        co_return co_await std::move(reading);
    }
    auto reading = IM::instance().getUnreadMessageCountByAreaId(areaId);
    co_return co_await std::move(reading);
}

QCoro::Task<QList<ChannelMentionCount>> ImRepository::getChannelMentionUnreadCountByChannelFromLocal(QString channelId)
{
    if (usesMock()) {
        auto reading = mock::IM::instance().getChannelMentionUnreadCountFromLocal();
        co_return co_await std::move(reading);
    }
    auto reading = IM::instance().getChannelMentionUnreadCountByChannelFromLocal(channelId);
    co_return co_await std::move(reading);
}

QCoro::Task<QList<ChannelMentionCount>> ImRepository::getChannelMentionUnreadCountFromLocal(QString areaId)
{
    if (usesMock()) {
        auto reading = mock::IM::instance().getChannelMentionUnreadCountFromLocal();
        co_return co_await std::move(reading);
    }
    auto reading = IM::instance().getChannelMentionUnreadCountFromLocal(areaId);
    co_return co_await std::move(reading);
}

QCoro::Task<QList<ChannelMentionCount>> ImRepository::getChannelMentionUnreadCountFromRemote(QString areaId)
{
    if (usesMock()) {
        auto reading = mock::IM::instance().getChannelMentionUnreadCountFromLocal();
        co_return co_await std::move(reading);
    }
    auto reading = IM::instance().getChannelMentionUnreadCountFromRemote(areaId);
    co_return co_await std::move(reading);
}

QCoro::Task<AreaMentionCount> ImRepository::getSingleAreaMentionUnreadCountFromRemote(QString areaId)
{
    if (usesMock()) {
        auto reading = mock::IM::instance().getSingleAreaMentionUnreadCountFromRemote();
        co_return co_await std::move(reading);
    }
    auto reading = IM::instance().getSingleAreaMentionUnreadCountFromRemote(areaId);
    co_return co_await std::move(reading);
}

QCoro::Task<QList<AreaMentionCount>> ImRepository::getAreaMentionUnreadCountFromLocal()
{
    if (usesMock()) {
        auto reading = mock::IM::instance().getAreaMentionUnreadCountFromLocal();
        co_return co_await std::move(reading);
    }
    auto reading = IM::instance().getAreaMentionUnreadCountFromLocal();
    co_return co_await std::move(reading);
}

QCoro::Task<QList<AreaMentionCount>> ImRepository::getAreaMentionUnreadCountFromRemote()
{
    if (usesMock()) {
        auto reading = mock::IM::instance().getAreaMentionUnreadCountFromLocal();
        co_return co_await std::move(reading);
    }
    auto reading = IM::instance().getAreaMentionUnreadCountFromRemote();
    co_return co_await std::move(reading);
}

// Reactions and pinned messages.

void ImRepository::setReaction(const QString &emoji, bool isReply, const QString &messageId)
{
    if (usesMock()) {
        return;
    }
    IM::instance().setReaction(emoji, isReply, messageId);
}

QCoro::Task<QStringList> ImRepository::getReactionReplyPersons(QString emoji, QString messageId)
{
    if (usesMock()) {
        co_return QStringList{};
    }
    auto reading = IM::instance().getReactionReplyPersons(emoji, messageId);
    co_return co_await std::move(reading);
}

QCoro::Task<bool> ImRepository::getTopMessageBarStatus(QString sessionId)
{
    if (usesMock()) {
        co_return true;
    }
    auto reading = IM::instance().getTopMessageBarStatus(sessionId);
    co_return co_await std::move(reading);
}

QCoro::Task<QList<Message>> ImRepository::getTopMessages(QString areaId, QString sessionId)
{
    if (usesMock()) {
        auto reading = mock::IM::instance().getTopMessages();
        co_return co_await std::move(reading);
    }
    auto reading = IM::instance().getTopMessages(areaId, sessionId);
    co_return co_await std::move(reading);
}

QCoro::Task<bool> ImRepository::toggleTopMessage(bool isTop, QString messageId)
{
    if (usesMock()) {
        co_return true;
    }
    auto toggling = IM::instance().toggleTopMessage(isTop, messageId);
    co_return co_await std::move(toggling);
}

QCoro::Task<bool> ImRepository::toggleTopMessageBar(QString sessionId)
{
    auto toggling = IM::instance().toggleTopMessageBar(sessionId);
    co_await std::move(toggling);
    co_return true;
}

// Attachments and stickers.

QCoro::Task<> ImRepository::tryDownloadMessageThumbnail(Message message)
{
    if (usesMock()) {
        co_return;
    }
    IM::instance().tryDownloadMessageThumbnail(message);
}

QCoro::Task<bool> ImRepository::downloadMessage(Message message, QString savePath)
{
    if (usesMock()) {
        auto downloading = mock::IM::instance().downloadMessage(message);
        co_return co_await std::move(downloading);
    }
    auto downloading = IM::instance().downloadMessage(message, savePath);
    co_return co_await std::move(downloading);
}

QCoro::Task<bool> ImRepository::checkAttachmentExists(Message message)
{
    if (usesMock()) {
        auto checking = mock::IM::instance().checkAttachmentExists(message);
        co_return co_await std::move(checking);
    }
    auto checking = IM::instance().checkAttachmentExists(message);
    co_return co_await std::move(checking);
}

QCoro::Task<bool> ImRepository::cancelUpload(Message message)
{
    if (usesMock()) {
        auto cancelling = mock::IM::instance().cancelDownloadMessage(message);
        co_return co_await std::move(cancelling);
    }
    auto cancelling = IM::instance().cancelUploadMessage(message);
    co_return co_await std::move(cancelling);
}

QCoro::Task<bool> ImRepository::cancelDownload(Message message)
{
    if (usesMock()) {
        auto cancelling = mock::IM::instance().cancelDownloadMessage(message);
        co_return co_await std::move(cancelling);
    }
    auto cancelling = IM::instance().cancelDownloadMessage(message);
    co_return co_await std::move(cancelling);
}

QCoro::Task<> ImRepository::fetchSticker(Sticker sticker)
{
    if (usesMock()) {
        ToastService::info(QStringLiteral("mock not support fetch sticker"));
        co_return;
    }
    IM::instance().fetchSticker(sticker);
}

// Sessions and channels.

QCoro::Task<> ImRepository::enterSession(QString sessionId, QString areaId)
{
    if (usesMock()) {
        co_return;
    }
    auto entering = IM::instance().enterSession(sessionId, areaId);
    co_await std::move(entering);
}

QCoro::Task<std::optional<QString>> ImRepository::addSession(QString target)
{
    if (usesMock()) {
        auto adding = mock::IM::instance().addSession(target);
        co_return co_await std::move(adding);
    }
    auto adding = IM::instance().addSession(target);
    co_return co_await std::move(adding);
}

QCoro::Task<std::optional<QString>> ImRepository::requestSession(QString target)
{
    auto adding = IM::instance().addSession(target);
    co_return co_await std::move(adding);
}

QCoro::Task<bool> ImRepository::removeSession(QString target)
{
    if (usesMock()) {
        co_return true;
    }
    auto removing = IM::instance().removeSession(target);
    co_return co_await std::move(removing);
}

QCoro::Task<bool> ImRepository::closeSessionVoice(QString target, bool mute)
{
    if (usesMock()) {
        auto closing = mock::IM::instance().closeSessionVoice(target, mute);
        co_return co_await std::move(closing);
    }
    auto closing = IM::instance().closeSessionVoice(target, mute);
    co_return co_await std::move(closing);
}

QCoro::Task<QList<Session>> ImRepository::getSessionList()
{
    if (usesMock()) {
        auto reading = mock::IM::instance().getSessionList();
        co_return co_await std::move(reading);
    }
    auto reading = IM::instance().getSessionList();
    co_return co_await std::move(reading);
}

QCoro::Task<bool> ImRepository::initChannelList(QString areaId)
{
    if (usesMock()) {
        co_return true;
    }
    auto initialising = IM::instance().initChannelList(areaId);
    co_return co_await std::move(initialising);
}

QCoro::Task<> ImRepository::initChannelReadMessage(QString areaId)
{
    if (usesMock()) {
        co_return;
    }
    auto initialising = IM::instance().initChannelReadMessage(areaId);
    co_await std::move(initialising);
}

QCoro::Task<> ImRepository::initChannelMessages(QString channelId)
{
    if (usesMock()) {
        co_return;
    }
    auto initialising = IM::instance().initChannelMessages(channelId);
    co_await std::move(initialising);
}

} // namespace zeph
