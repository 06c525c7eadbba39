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
        return mock::IM::instance().login();
    }
    return IM::instance().login(deviceId, signature, uid);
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
        return mock::IM::instance().sendMessage(message);
    }
    return IM::instance().sendMessage(message, replyMessage);
}

QCoro::Task<bool> ImRepository::resendMessage(Message message)
{
    if (usesMock()) {
        return mock::IM::instance().resendMessage(message);
    }
    return IM::instance().resendMessage(message);
}

QCoro::Task<bool> ImRepository::deleteMessage(Message message)
{
    if (usesMock()) {
        return mock::IM::instance().deleteMessage(message);
    }
    return IM::instance().deleteMessage(message);
}

QCoro::Task<bool> ImRepository::recallMessage(Message message)
{
    if (usesMock()) {
        return mock::IM::instance().revokeMessage(message);
    }
    return IM::instance().recallMessage(message);
}

QCoro::Task<std::optional<Message>> ImRepository::getMessageById(QString areaId, QString channelId, QString messageId)
{
    if (usesMock()) {
        return mock::IM::instance().getMessageById(channelId, messageId);
    }
    return IM::instance().getMessageById(areaId, channelId, messageId);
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
        return mock::IM::instance().getLatestMessage(channelId);
    }
    return IM::instance().getLatestMessage(channelId, areaId);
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
        return mock::IM::instance().getAreaUnreadMessageOrNot();
    }
    return IM::instance().getUnreadMessageCountByAreaId(areaId);
}

QCoro::Task<QList<ChannelMentionCount>> ImRepository::getChannelMentionUnreadCountByChannelFromLocal(QString channelId)
{
    if (usesMock()) {
        return mock::IM::instance().getChannelMentionUnreadCountFromLocal();
    }
    return IM::instance().getChannelMentionUnreadCountByChannelFromLocal(channelId);
}

QCoro::Task<QList<ChannelMentionCount>> ImRepository::getChannelMentionUnreadCountFromLocal(QString areaId)
{
    if (usesMock()) {
        return mock::IM::instance().getChannelMentionUnreadCountFromLocal();
    }
    return IM::instance().getChannelMentionUnreadCountFromLocal(areaId);
}

QCoro::Task<QList<ChannelMentionCount>> ImRepository::getChannelMentionUnreadCountFromRemote(QString areaId)
{
    if (usesMock()) {
        return mock::IM::instance().getChannelMentionUnreadCountFromLocal();
    }
    return IM::instance().getChannelMentionUnreadCountFromRemote(areaId);
}

QCoro::Task<AreaMentionCount> ImRepository::getSingleAreaMentionUnreadCountFromRemote(QString areaId)
{
    if (usesMock()) {
        return mock::IM::instance().getSingleAreaMentionUnreadCountFromRemote();
    }
    return IM::instance().getSingleAreaMentionUnreadCountFromRemote(areaId);
}

QCoro::Task<QList<AreaMentionCount>> ImRepository::getAreaMentionUnreadCountFromLocal()
{
    if (usesMock()) {
        return mock::IM::instance().getAreaMentionUnreadCountFromLocal();
    }
    return IM::instance().getAreaMentionUnreadCountFromLocal();
}

QCoro::Task<QList<AreaMentionCount>> ImRepository::getAreaMentionUnreadCountFromRemote()
{
    if (usesMock()) {
        return mock::IM::instance().getAreaMentionUnreadCountFromLocal();
    }
    return IM::instance().getAreaMentionUnreadCountFromRemote();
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
        return mock::IM::instance().getTopMessages();
    }
    return IM::instance().getTopMessages(areaId, sessionId);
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
        return mock::IM::instance().downloadMessage(message);
    }
    return IM::instance().downloadMessage(message, savePath);
}

QCoro::Task<bool> ImRepository::checkAttachmentExists(Message message)
{
    if (usesMock()) {
        return mock::IM::instance().checkAttachmentExists(message);
    }
    return IM::instance().checkAttachmentExists(message);
}

QCoro::Task<bool> ImRepository::cancelUpload(Message message)
{
    if (usesMock()) {
        return mock::IM::instance().cancelDownloadMessage(message);
    }
    return IM::instance().cancelUploadMessage(message);
}

QCoro::Task<bool> ImRepository::cancelDownload(Message message)
{
    if (usesMock()) {
        return mock::IM::instance().cancelDownloadMessage(message);
    }
    return IM::instance().cancelDownloadMessage(message);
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
        return mock::IM::instance().closeSessionVoice(target, mute);
    }
    return IM::instance().closeSessionVoice(target, mute);
}

QCoro::Task<QList<Session>> ImRepository::getSessionList()
{
    if (usesMock()) {
        return mock::IM::instance().getSessionList();
    }
    return IM::instance().getSessionList();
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
