#include "data/sdk/repository/im_mock.h"

#include "data/sdk/repository/message_copy.h"
#include "env_service/env_service.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "service/path/path_service.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <QDateTime>
#include <QLocale>
#include <QRandomGenerator>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace zeph::mock {

using env_service::EnvService;
using namespace std::chrono_literals;

namespace {

constexpr auto kInitDelay = 100ms;
constexpr auto kLoginDelay = 50ms;
constexpr auto kLoginSettle = 1000ms;
constexpr auto kAudioStep = 300ms;

// False when the process ended first: the stand-in answers "not done" then instead of
// leaving its caller suspended on a timer no loop fires any more.
QCoro::Task<bool> sleepFor(std::chrono::milliseconds duration)
{
    timing::Pause pause(timing::scaled(duration));
    co_return co_await pause;
}

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

IM &IM::instance()
{
    static IM *instance = new IM(); // lives for the process, like its store
    return *instance;
}

void IM::log(const QString &text) const
{
    if (EnvService::getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_IM_TOAST")) || EnvService::enabledSdkLog()) {
        logging::Logger(QStringLiteral("sdk.mock_im"))
            .info(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1Char(' ')
                  + text);
    }
}

QString IM::newId()
{
    const qint64 micros = QDateTime::currentMSecsSinceEpoch() * 1000;
    QRandomGenerator generator(QRandomGenerator::system()->generate());
    return QString::number(micros)
        + QString::number(generator.generateDouble(), 'g', QLocale::FloatingPointShortest);
}

int IM::indexOf(const QString &channelId, const QString &id) const
{
    const auto found = m_store.constFind(channelId);
    if (found == m_store.constEnd()) {
        return -1;
    }
    for (int i = 0; i < found->size(); ++i) {
        if (found->at(i).id() == id) {
            return i;
        }
    }
    return -1;
}

QCoro::Task<bool> IM::init()
{
    auto waiting = sleepFor(kInitDelay);
    co_return co_await std::move(waiting);
}

QCoro::Task<bool> IM::login()
{
    auto waiting = sleepFor(kLoginDelay);
    co_return co_await std::move(waiting);
}

QCoro::Task<bool> IM::sendMessage(Message message)
{
    sendByKind(message.common().channelId, message);
    co_return true;
}

void IM::sendByKind(const QString &channelId, const Message &message)
{
    if (message.kind() == MessageKind::first) {
        return;
    }
    const QString id = newId();
    m_store[channelId].append(copyMessage(message, {.id = id}));
    Q_EMIT messageComing(message);

    const auto statusChanged = &ImEventStreams::messageStatusChanged;
    switch (message.kind()) {
    case MessageKind::invite:
        scheduleStep(3000ms, channelId, id, [](const Message &stored) {
            return std::optional<Message>(copyMessage(stored, {.state = MessageStatus::success}));
        }, message, statusChanged);
        break;
    case MessageKind::file: {
        const QString placeholder = PathService().execFile(QStringLiteral("zeph.json"));
        scheduleStep(3000ms, channelId, id, [placeholder](const Message &stored) -> std::optional<Message> {
            const auto *file = stored.as<FileMessage>();
            return file->copyWith({.attachment = file->attachment.copyWith(
                                       {.fileKey = QStringLiteral("1"), .originPath = placeholder,
                                        .saveAsPath = QStringLiteral("1")})});
        }, message, statusChanged);
        scheduleStep(6000ms, channelId, id, [](const Message &stored) -> std::optional<Message> {
            const auto *file = stored.as<FileMessage>();
            return file->copyWith({.attachment = file->attachment.copyWith(
                                       {.fileKey = QString(), .originPath = QString(), .saveAsPath = QString()}),
                                   .state = MessageStatus::failed});
        }, message, statusChanged);
        break;
    }
    case MessageKind::image:
        scheduleStep(3000ms, channelId, id, [](const Message &stored) -> std::optional<Message> {
            const auto *image = stored.as<ImageMessage>();
            return image->copyWith({.attachment = image->attachment.copyWith(
                                        {.originFilePath = QString(),
                                         .thumbnailFilePath = image->attachment.filePathOrigin()})});
        }, message, statusChanged);
        scheduleStep(10000ms, channelId, id, [](const Message &stored) -> std::optional<Message> {
            const auto *image = stored.as<ImageMessage>();
            return image->copyWith({.attachment = image->attachment.copyWith({.progress = 0.5})});
        }, message, statusChanged);
        break;
    case MessageKind::audio:
        scheduleAudioProgress(channelId, id, message);
        scheduleStep(5000ms, channelId, id, [](const Message &stored) -> std::optional<Message> {
            const auto *audio = stored.as<AudioMessage>();
            return audio->copyWith({.attachment = audio->attachment.copyWith(
                                        {.fileKey = QString(), .originPath = QString(), .saveAsPath = QString()})});
        }, message, statusChanged);
        break;
    case MessageKind::video:
        scheduleStep(3000ms, channelId, id, [](const Message &stored) -> std::optional<Message> {
            const auto *video = stored.as<VideoMessage>();
            return video->copyWith({.attachment = video->attachment.copyWith({.originPath = QString()})});
        }, message, statusChanged);
        scheduleStep(6000ms, channelId, id, [](const Message &stored) -> std::optional<Message> {
            const auto *video = stored.as<VideoMessage>();
            return video->copyWith({.attachment = video->attachment.copyWith({.progress = 0.2})});
        }, message, statusChanged);
        scheduleStep(9000ms, channelId, id, [](const Message &stored) -> std::optional<Message> {
            const auto *video = stored.as<VideoMessage>();
            return video->copyWith({.attachment = video->attachment.copyWith({.fileKey = QString(), .originPath = QString()})});
        }, message, statusChanged);
        break;
    default:
        break;
    }
}

bool IM::applyStep(const QString &channelId, const QString &id, const Change &change)
{
    const int at = indexOf(channelId, id);
    if (at < 0) {
        return false;
    }
    QList<Message> list = m_store.value(channelId);
    const std::optional<Message> changed = change(list.at(at));
    if (!changed || changed->kind() != list.at(at).kind()) {
        return false;
    }
    list[at] = copyMessage(*changed, {.refresh = nowMs()});
    m_store[channelId] = list;
    return true;
}

void IM::scheduleStep(std::chrono::milliseconds after, const QString &channelId, const QString &id, Change change,
                      const Message &published, void (ImEventStreams::*signal)(const Message &))
{
    QTimer::singleShot(timing::scaled(after), this, [this, channelId, id, change = std::move(change), published, signal] {
        applyStep(channelId, id, change);
        Q_EMIT(this->*signal)(published);
    });
}

void IM::scheduleAudioProgress(const QString &channelId, const QString &id, const Message &published)
{
    auto *timer = new QTimer(this);
    auto counter = std::make_shared<double>(0.0);
    connect(timer, &QTimer::timeout, this, [this, timer, counter, channelId, id, published] {
        const double progress = *counter;
        applyStep(channelId, id, [progress](const Message &stored) -> std::optional<Message> {
            const auto *audio = stored.as<AudioMessage>();
            return audio->copyWith({.attachment = audio->attachment.copyWith({.fileKey = QString(), .progress = progress})});
        });
        *counter += 0.05;
        Q_EMIT attachmentStatusChanged(published);
        if (*counter > 1.0) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(timing::scaled(kAudioStep));
}

QCoro::Task<bool> IM::resendMessage(Message message)
{
    const QString channelId = message.common().channelId;
    const int at = indexOf(channelId, message.id());
    if (at < 0) {
        throw std::runtime_error("resendMessage: the message is not stored: " + message.id().toStdString());
    }
    QList<Message> &list = m_store[channelId];
    list.append(list.takeAt(at));
    co_return true;
}

QCoro::Task<bool> IM::deleteMessage(Message message)
{
    const QString channelId = message.common().channelId;
    const int at = indexOf(channelId, message.id());
    if (at < 0) {
        throw std::runtime_error("deleteMessage: the message is not stored: " + message.id().toStdString());
    }
    m_store[channelId].removeAt(at);
    Q_EMIT messagesListChanged(message);
    co_return true;
}

QCoro::Task<bool> IM::revokeMessage(Message message)
{
    const QString channelId = message.common().channelId;
    const int at = indexOf(channelId, message.id());
    if (at < 0 || m_store[channelId].at(at).kind() == MessageKind::first) {
        co_return false;
    }
    QList<Message> list = m_store.value(channelId);
    list[at] = copyMessage(list.at(at), {.state = MessageStatus::recall});
    m_store[channelId] = list;
    Q_EMIT messagesListChanged(message);
    co_return true;
}

QCoro::Task<std::optional<Message>> IM::getMessageById(QString channelId, QString messageId)
{
    const int at = indexOf(channelId, messageId);
    if (at < 0) {
        co_return std::nullopt;
    }
    co_return m_store.value(channelId).at(at);
}

QCoro::Task<std::optional<Message>> IM::getLatestMessage(QString channelId)
{
    const QList<Message> list = m_store.value(channelId);
    if (list.isEmpty()) {
        co_return std::nullopt;
    }
    co_return list.last();
}

QCoro::Task<std::optional<Message>> IM::getLastReadMessage(QString channelId)
{
    if (!m_store.contains(channelId) || !m_readMarks.contains(channelId)) {
        co_return std::nullopt;
    }
    const int at = indexOf(channelId, m_readMarks.value(channelId));
    if (at < 0) {
        co_return std::nullopt;
    }
    co_return m_store.value(channelId).at(at);
}

QCoro::Task<int> IM::getUnreadMessageCount(QString channelId)
{
    if (!m_store.contains(channelId)) {
        co_return 0;
    }
    auto reading = getLastReadMessage(channelId);
    const std::optional<Message> lastRead = co_await std::move(reading);
    const QList<Message> list = m_store.value(channelId);
    if (!lastRead || list.isEmpty()) {
        co_return 0;
    }
    co_return int(list.size() - 1) - indexOf(channelId, lastRead->id());
}

QCoro::Task<> IM::setLastReadMessageID(QString areaId, QString messageId, QString channelId)
{
    if (!m_store.contains(channelId)) {
        co_return;
    }
    auto reading = getLastReadMessage(channelId);
    const std::optional<Message> current = co_await std::move(reading);
    Q_EMIT messageUnreadChanged(MessageUnreadChanged{areaId, false, {channelId}, {channelId}});
    if (current) {
        const QList<Message> list = m_store.value(channelId);
        const int from = indexOf(channelId, current->id());
        int next = -1;
        for (int i = std::max(from, 0); i < list.size(); ++i) {
            if (list.at(i).id() == messageId) {
                next = i;
                break;
            }
        }
        if (next < 0 || next == from) {
            co_return;
        }
    }
    m_readMarks[channelId] = messageId;
}

QCoro::Task<std::optional<QList<Message>>> IM::getMessagesByAnchor(QString channelId, QString anchorId, int count)
{
    const int at = indexOf(channelId, anchorId);
    if (at < 0) {
        co_return std::nullopt;
    }
    const QList<Message> list = m_store.value(channelId);
    if (count == 0) {
        co_return QList<Message>{};
    }
    if (count < 0) {
        const int from = std::max(0, at + count);
        co_return list.mid(from, at - from);
    }
    co_return list.mid(at + 1, count);
}

QCoro::Task<bool> IM::downloadMessage(Message message)
{
    const MessageKind kind = message.kind();
    const bool eligible = kind == MessageKind::file || kind == MessageKind::audio || kind == MessageKind::video;
    const QString channelId = message.common().channelId;
    QList<Message> list = m_store.value(channelId);
    bool replaced = false;
    for (Message &stored : list) {
        if (eligible && stored.id() == message.id()) {
            stored = *withAttachmentProgress(message, 0.5);
            replaced = true;
        }
    }
    m_store[channelId] = list;
    if (replaced) {
        Q_EMIT messagesListChanged(message);
    }
    co_return replaced;
}

QCoro::Task<bool> IM::cancelDownloadMessage(Message message)
{
    const MessageKind kind = message.kind();
    const bool eligible = kind == MessageKind::file || kind == MessageKind::audio;
    const QString channelId = message.common().channelId;
    QList<Message> list = m_store.value(channelId);
    bool replaced = false;
    for (Message &stored : list) {
        if (eligible && stored.id() == message.id()) {
            stored = *withAttachmentProgress(message, 0.0);
            replaced = true;
        }
    }
    m_store[channelId] = list;
    if (replaced) {
        Q_EMIT messagesListChanged(message);
    }
    co_return replaced;
}

QCoro::Task<bool> IM::checkAttachmentExists(Message message)
{
    log(QStringLiteral("checkAttachmentExists : ") + message.id() + QLatin1Char(' '));
    co_return true;
}

QCoro::Task<QList<Message>> IM::getTopMessages()
{
    co_return QList<Message>{};
}

QCoro::Task<QList<ChannelMentionCount>> IM::getChannelMentionUnreadCountFromLocal()
{
    co_return QList<ChannelMentionCount>{};
}

QCoro::Task<AreaMentionCount> IM::getSingleAreaMentionUnreadCountFromRemote()
{
    co_return AreaMentionCount{};
}

QCoro::Task<QList<AreaMentionCount>> IM::getAreaMentionUnreadCountFromLocal()
{
    co_return QList<AreaMentionCount>{};
}

QCoro::Task<bool> IM::getAreaUnreadMessageOrNot()
{
    co_return false;
}

QCoro::Task<bool> IM::closeSessionVoice(QString target, bool mute)
{
    log(QStringLiteral("closeSessionVoice : ") + target + QLatin1Char(',') + (mute ? QStringLiteral("true") : QStringLiteral("false"))
        + QStringLiteral(",sessionId  "));
    co_return true;
}

QCoro::Task<std::optional<QString>> IM::addSession(QString target)
{
    log(QStringLiteral("addSession : ") + target + QStringLiteral("  "));
    co_return QStringLiteral("fake-") + target;
}

// The facade's operations.

QCoro::Task<bool> IM::ensureLoginSuccess()
{
    auto settling = sleepFor(kLoginSettle);
    co_return co_await std::move(settling);
}

QCoro::Task<bool> IM::logout()
{
    auto restarting = init();
    co_await std::move(restarting);
    co_return true;
}

QCoro::Task<QList<Message>> IM::getMessagesByAnchor(QString channelId, QString anchorId, QString, int count)
{
    auto reading = getMessagesByAnchor(channelId, anchorId, count);
    const std::optional<QList<Message>> page = co_await std::move(reading);
    co_return page.value_or(QList<Message>{});
}

QCoro::Task<QList<Message>> IM::getMessagesBetweenIds(QString, QString, QString)
{
    co_return QList<Message>{};
}

QCoro::Task<bool> IM::checkLatestMessage(QString, QString)
{
    co_return true;
}

QCoro::Task<std::optional<int>> IM::getUnreadMessageCount(QString channelId, QString)
{
    auto counting = getUnreadMessageCount(channelId);
    co_return co_await std::move(counting);
}

QCoro::Task<QStringList> IM::getReactionReplyPersons(QString, QString)
{
    co_return QStringList{};
}

QCoro::Task<bool> IM::getTopMessageBarStatus(QString)
{
    co_return true;
}

QCoro::Task<bool> IM::toggleTopMessage(bool, QString)
{
    co_return true;
}

void IM::fetchSticker(const Sticker &)
{
    ToastService::info(QStringLiteral("mock not support fetch sticker"));
}

QCoro::Task<> IM::enterSession(QString sessionId, QString)
{
    // Like the engine, report the conversation ready on a later turn, after the caller's state.
    QTimer::singleShot(0, this, [this, sessionId] { Q_EMIT sessionReady(sessionId); });
    co_return;
}

QCoro::Task<bool> IM::removeSession(QString)
{
    co_return true;
}

QCoro::Task<bool> IM::initChannelList(QString)
{
    co_return true;
}

QCoro::Task<> IM::initChannelReadMessage(QString)
{
    co_return;
}

QCoro::Task<> IM::initChannelMessages(QString)
{
    co_return;
}

QCoro::Task<QList<Session>> IM::getSessionList()
{
    co_return QList<Session>{};
}

} // namespace zeph::mock
