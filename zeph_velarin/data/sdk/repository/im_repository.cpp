#include "data/sdk/repository/im_repository.h"

#include "data/sdk/repository/im_io.h"
#include "data/sdk/repository/im_mock.h"
#include "env_service/env_service.h"

namespace zeph {

using env_service::EnvService;

namespace {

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

ImFrontEnd &ImRepository::frontEnd()
{
    if (usesMock()) {
        return mock::IM::instance();
    }
    return IM::instance();
}

ImEventStreams &ImRepository::streams()
{
    return frontEnd().streams();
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
    auto starting = frontEnd().start();
    co_return co_await std::move(starting);
}

QCoro::Task<bool> ImRepository::login(QString deviceId, QString signature, QString uid)
{
    return frontEnd().login(deviceId, signature, uid);
}

QCoro::Task<bool> ImRepository::ensureLoginSuccess()
{
    auto checking = frontEnd().ensureLoginSuccess();
    co_return co_await std::move(checking);
}

QCoro::Task<bool> ImRepository::logout()
{
    // The same choice as sign-in, so a session is always closed where it was opened.
    auto signingOut = frontEnd().logout();
    co_await std::move(signingOut);
    co_return true;
}

// Messages.

QCoro::Task<bool> ImRepository::sendMessage(Message message, std::optional<Message> replyMessage)
{
    return frontEnd().sendMessage(message, replyMessage);
}

QCoro::Task<bool> ImRepository::resendMessage(Message message)
{
    return frontEnd().resendMessage(message);
}

QCoro::Task<bool> ImRepository::deleteMessage(Message message)
{
    return frontEnd().deleteMessage(message);
}

QCoro::Task<bool> ImRepository::recallMessage(Message message)
{
    return frontEnd().recallMessage(message);
}

QCoro::Task<std::optional<Message>> ImRepository::getMessageById(QString areaId, QString channelId, QString messageId)
{
    return frontEnd().getMessageById(areaId, channelId, messageId);
}

QCoro::Task<QList<Message>> ImRepository::getMessagesByAnchor(QString channelId, QString anchorId, QString areaId,
                                                             int count)
{
    auto reading = frontEnd().getMessagesByAnchor(channelId, anchorId, areaId, count);
    co_return visibleOnly(co_await std::move(reading));
}

QCoro::Task<QList<Message>> ImRepository::getMessagesBetweenIds(QString endMessageId, QString channelId,
                                                               QString startMessageId)
{
    auto reading = frontEnd().getMessagesBetweenIds(endMessageId, channelId, startMessageId);
    co_return visibleOnly(co_await std::move(reading));
}

QCoro::Task<std::optional<Message>> ImRepository::getLatestMessage(QString channelId, QString areaId)
{
    return frontEnd().getLatestMessage(channelId, areaId);
}

QCoro::Task<bool> ImRepository::checkLatestMessage(QString messageId, QString sessionId)
{
    auto checking = frontEnd().checkLatestMessage(messageId, sessionId);
    co_return co_await std::move(checking);
}

// Read marks and counts.

void ImRepository::setLastReadMessageID(const QString &areaId, const QString &messageId, const QString &channelId)
{
    startDetached(frontEnd().setLastReadMessageID(areaId, messageId, channelId), QStringLiteral("setLastReadMessageID"));
}

QCoro::Task<std::optional<int>> ImRepository::getUnreadMessageCount(QString channelId, QString areaId)
{
    auto counting = frontEnd().getUnreadMessageCount(channelId, areaId);
    co_return co_await std::move(counting);
}

QCoro::Task<bool> ImRepository::getAreaHasUnreadMessage(QString areaId)
{
    return frontEnd().getAreaHasUnreadMessage(areaId);
}

QCoro::Task<QList<ChannelMentionCount>> ImRepository::getChannelMentionUnreadCountByChannelFromLocal(QString channelId)
{
    return frontEnd().getChannelMentionUnreadCountByChannelFromLocal(channelId);
}

QCoro::Task<QList<ChannelMentionCount>> ImRepository::getChannelMentionUnreadCountFromLocal(QString areaId)
{
    return frontEnd().getChannelMentionUnreadCountFromLocal(areaId);
}

QCoro::Task<QList<ChannelMentionCount>> ImRepository::getChannelMentionUnreadCountFromRemote(QString areaId)
{
    return frontEnd().getChannelMentionUnreadCountFromRemote(areaId);
}

QCoro::Task<AreaMentionCount> ImRepository::getSingleAreaMentionUnreadCountFromRemote(QString areaId)
{
    return frontEnd().getSingleAreaMentionUnreadCountFromRemote(areaId);
}

QCoro::Task<QList<AreaMentionCount>> ImRepository::getAreaMentionUnreadCountFromLocal()
{
    return frontEnd().getAreaMentionUnreadCountFromLocal();
}

QCoro::Task<QList<AreaMentionCount>> ImRepository::getAreaMentionUnreadCountFromRemote()
{
    return frontEnd().getAreaMentionUnreadCountFromRemote();
}

// Reactions and pinned messages.

void ImRepository::setReaction(const QString &emoji, bool isReply, const QString &messageId)
{
    frontEnd().setReaction(emoji, isReply, messageId);
}

QCoro::Task<QStringList> ImRepository::getReactionReplyPersons(QString emoji, QString messageId)
{
    auto reading = frontEnd().getReactionReplyPersons(emoji, messageId);
    co_return co_await std::move(reading);
}

QCoro::Task<bool> ImRepository::getTopMessageBarStatus(QString sessionId)
{
    auto reading = frontEnd().getTopMessageBarStatus(sessionId);
    co_return co_await std::move(reading);
}

QCoro::Task<QList<Message>> ImRepository::getTopMessages(QString areaId, QString sessionId)
{
    return frontEnd().getTopMessages(areaId, sessionId);
}

QCoro::Task<bool> ImRepository::toggleTopMessage(bool isTop, QString messageId)
{
    auto toggling = frontEnd().toggleTopMessage(isTop, messageId);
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
    frontEnd().tryDownloadMessageThumbnail(message);
    co_return;
}

QCoro::Task<bool> ImRepository::downloadMessage(Message message, QString savePath)
{
    return frontEnd().downloadMessage(message, savePath);
}

QCoro::Task<bool> ImRepository::checkAttachmentExists(Message message)
{
    return frontEnd().checkAttachmentExists(message);
}

QCoro::Task<bool> ImRepository::cancelUpload(Message message)
{
    return frontEnd().cancelUpload(message);
}

QCoro::Task<bool> ImRepository::cancelDownload(Message message)
{
    return frontEnd().cancelDownload(message);
}

QCoro::Task<> ImRepository::fetchSticker(Sticker sticker)
{
    frontEnd().fetchSticker(sticker);
    co_return;
}

// Sessions and channels.

QCoro::Task<> ImRepository::enterSession(QString sessionId, QString areaId)
{
    auto entering = frontEnd().enterSession(sessionId, areaId);
    co_await std::move(entering);
}

QCoro::Task<std::optional<QString>> ImRepository::addSession(QString target)
{
    auto adding = frontEnd().addSession(target);
    co_return co_await std::move(adding);
}

QCoro::Task<std::optional<QString>> ImRepository::requestSession(QString target)
{
    auto adding = IM::instance().addSession(target);
    co_return co_await std::move(adding);
}

QCoro::Task<bool> ImRepository::removeSession(QString target)
{
    auto removing = frontEnd().removeSession(target);
    co_return co_await std::move(removing);
}

QCoro::Task<bool> ImRepository::closeSessionVoice(QString target, bool mute)
{
    return frontEnd().closeSessionVoice(target, mute);
}

QCoro::Task<QList<Session>> ImRepository::getSessionList()
{
    return frontEnd().getSessionList();
}

QCoro::Task<bool> ImRepository::initChannelList(QString areaId)
{
    auto initialising = frontEnd().initChannelList(areaId);
    co_return co_await std::move(initialising);
}

QCoro::Task<> ImRepository::initChannelReadMessage(QString areaId)
{
    auto initialising = frontEnd().initChannelReadMessage(areaId);
    co_await std::move(initialising);
}

QCoro::Task<> ImRepository::initChannelMessages(QString channelId)
{
    auto initialising = frontEnd().initChannelMessages(channelId);
    co_await std::move(initialising);
}

} // namespace zeph
