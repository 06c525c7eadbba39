#include "logic/bloc/sender/sender_bloc.h"

#include "data/data/chat/last_edit_data_provider.h"
#include "data/data/robots/music_robot_data_provider.h"
#include "data/data/tracking/tracking_data_provider.h"
#include "data/data/user_data_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "env_service/env_service.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "service/account/auth_data_provider.h"
#include "service/file/file_handle.h"
#include "service/media/image_service.h"
#include "service/video_frame/video_frame_source.h"

#include <QDateTime>
#include <QFileInfo>

namespace zeph {

namespace {

const logging::Logger &logger()
{
    static const logging::Logger instance(QStringLiteral("bloc.sender"));
    return instance;
}

QString robotKind(SenderMode mode)
{
    switch (mode) {
    case SenderMode::music:
        return QStringLiteral("MUSIC");
    case SenderMode::chat:
        return QStringLiteral("CHAT");
    case SenderMode::text:
        break;
    }
    return {};
}

bool prepareSucceeded(const json_qt::Json &answer)
{
    return answer.is_object() && answer.contains("status") && answer["status"].is_string()
        && answer["status"].get<std::string>() == "PREPARE_SUCCESS";
}

} // namespace

SenderBloc::SenderBloc(SessionContext session, QObject *parent, Dependencies dependencies)
    : Bloc(SenderState{}, parent)
    , m_session(std::move(session))
    , m_dependencies(std::move(dependencies))
{
    if (!m_dependencies.nowMs) {
        m_dependencies.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    }
    if (!m_dependencies.imageSize) {
        m_dependencies.imageSize = [](QString path, QString name) {
            return ImageService::instance().getImageSizeFromFile(FileHandle{std::move(path)}, std::move(name));
        };
    }
    using bloc::Policy;
    on<SenderInitial>(&SenderBloc::onInitial);
    on<SenderSessionChanged>(&SenderBloc::onSessionChanged);
    on<SenderSessionCloseNotSave>(&SenderBloc::onSessionCloseNotSave);
    on<SenderCacheEditing>(&SenderBloc::onCacheEditing);
    on<SenderModeChanged>(&SenderBloc::onModeChanged);
    on<SenderCommandSubmitted>(&SenderBloc::onCommandSubmitted);
    on<SenderReplyMessageUpdated>(&SenderBloc::onReplyMessageUpdated);
    on<SenderSendMessageDone>(&SenderBloc::onSendMessageDone);
    on<SenderSendTextMessage>(&SenderBloc::onSendTextMessage, Policy::sequential());
    on<SenderSendImageMessage>(&SenderBloc::onSendImageMessage, Policy::sequential());
    on<SenderSendVideoMessage>(&SenderBloc::onSendVideoMessage, Policy::sequential());
    on<SenderSendAudioMessage>(&SenderBloc::onSendAudioMessage, Policy::sequential());
    on<SenderSendFileMessage>(&SenderBloc::onSendFileMessage, Policy::sequential());
    on<SenderSendStickerMessage>(&SenderBloc::onSendStickerMessage, Policy::sequential());
    on<SenderSetTextGap>(&SenderBloc::onSetTextGap);
    on<SenderShake>(&SenderBloc::onShake);
    on<SenderChangeSpecialMessageTagState>(&SenderBloc::onChangeSpecialMessageTagState);
}

SenderBloc::~SenderBloc()
{
    *m_alive = false;
    unregisterEvents();
}

void SenderBloc::cancelRunning()
{
    unregisterEvents();
    Bloc::cancelRunning();
}

bool SenderBloc::disabled() const
{
    return state().disabledAt(now());
}

SendTarget SenderBloc::sendTarget() const
{
    const SenderState &current = state();
    return SendTarget{current.areaId, current.sessionId, current.receivedId, current.replyMessage(), disabled()};
}

void SenderBloc::log(const QString &text) const
{
    logger().info(QDateTime::fromMSecsSinceEpoch(now()).toString(Qt::ISODateWithMs) + QLatin1Char(' ') + text);
}

void SenderBloc::registerEvents()
{
    if (m_registered) {
        return;
    }
    m_registered = true;
    ImRepository &repository = m_session.repository();
    addSubscription(repository.messagesComing(this, [this](const Message &message) { onMessageComing(message); }));
    addSubscription(
        repository.messageStatusChanged(this, [this](const Message &message) { onMessageStatusChanged(message); }));
}

void SenderBloc::onMessageComing(const Message &message)
{
    if (isClosed()) {
        return;
    }
    const MessageCommon &common = message.common();
    const bool own = common.fromSelf || (!common.senderUid.isEmpty() && common.senderUid == m_session.identity().uid());
    if (own && common.channelId == state().sessionId) {
        addSendDone();
    }
}

void SenderBloc::addSendDone()
{
    if (state().textGapSeconds != 0) {
        add(SenderSendMessageDone{});
    } else {
        add(SenderSendMessageDone{0});
    }
}

void SenderBloc::onMessageStatusChanged(const Message &message)
{
    if (isClosed()) {
        return;
    }
    const SenderState &current = state();
    const auto reply = current.replyMessage();
    if (message.common().channelId == current.sessionId && reply && reply->id() == message.id()
        && reply->state() != MessageStatus::recall) {
        add(SenderReplyMessageUpdated{message});
    }
}

void SenderBloc::onInitial(SenderInitial event, Emitter out)
{
    registerEvents();
    SenderState next = state();
    next.enabledInviteMessage = event.enabledInviteMessage;
    next.enabledMediaMessage = event.enabledMediaMessage;
    out(next);
}

std::optional<SendTarget> SenderBloc::admit(const std::optional<SendTarget> &target)
{
    SendTarget decided = target ? *target : sendTarget();
    if (decided.disabled) {
        add(SenderShake{});
        return std::nullopt;
    }
    return decided;
}

void SenderBloc::stamp(MessageCommon &common, const SendTarget &target) const
{
    common.senderUid = m_session.identity().uid();
    common.channelId = target.sessionId;
    common.areaId = target.areaId;
    common.receiverId = target.receivedId;
    common.timestamp = now() * 1000; // records keep microseconds
    common.state = MessageStatus::unknown;
    common.fromSelf = true;
}

SenderBloc::TextSubmission SenderBloc::submitText(const ComposedText &composed, const SendRights &rights)
{
    if (ComposedText::tooLong(composed.text)) {
        return TextSubmission::tooLong;
    }
    OutgoingText outgoing = OutgoingText::from(composed, rights);
    const SendTarget target = sendTarget();
    add(SenderSendTextMessage{std::move(outgoing.content), outgoing.isMentionAll, std::move(outgoing.mentions),
                              std::move(outgoing.styles), target});
    add(SenderChangeSpecialMessageTagState{RichEditorButtonType::important, false});
    return target.disabled ? TextSubmission::held : TextSubmission::sent;
}

template <typename Record>
QCoro::Task<> SenderBloc::send(Record record, SendTarget target, Emitter out, bool withReply)
{
    stamp(record, target);
    auto sending = m_session.repository().sendMessage(Message(record),
                                                        withReply ? target.replyMessage : std::nullopt);
    co_await std::move(sending);
    if (!withReply || out.isDone()) {
        co_return;
    }
    // The reply went out with this message; a conversation shown meanwhile keeps its own.
    if (state().sessionId == target.sessionId && state().hasReplyMessage()) {
        SenderState next = state();
        next.replyMessages.clear();
        out(next);
    }
}

QCoro::Task<> SenderBloc::onSendTextMessage(SenderSendTextMessage event, Emitter out)
{
    const auto target = admit(event.target);
    if (!target) {
        co_return;
    }
    if (event.text.trimmed().isEmpty()) {
        ToastService::error(kEmptyMessageToast);
        co_return;
    }
    TextMessage message;
    message.content = event.text;
    message.isMentionAll = event.isMentionAll;
    message.mentions = event.mentions;
    message.styles = event.styles;
    auto sending = send(std::move(message), *target, out, true);
    co_await std::move(sending);
}

QCoro::Task<> SenderBloc::onSendImageMessage(SenderSendImageMessage event, Emitter out)
{
    const auto target = admit(event.target);
    if (!target) {
        co_return;
    }
    auto measuring = m_dependencies.imageSize(event.path, event.name);
    const QSizeF size = co_await std::move(measuring);
    if (out.isDone()) {
        co_return;
    }
    ImageMessage message;
    message.attachment.originFilePath = event.path;
    message.attachment.width = qint64(size.width());
    message.attachment.height = qint64(size.height());
    auto sending = send(std::move(message), *target, out);
    co_await std::move(sending);
}

QCoro::Task<> SenderBloc::onSendVideoMessage(SenderSendVideoMessage event, Emitter out)
{
    const auto target = admit(event.target);
    if (!target) {
        co_return;
    }
    // Held for the whole send: the source stays while its frame is taken.
    const std::shared_ptr<VideoFrameSource> frames = m_dependencies.frames;
    const qint64 bytes = QFileInfo(event.path).size();
    QString framePath;
    if (frames) {
        const QString outputPath = frames->generateRandomTempPath();
        try {
            auto taking = frames->firstFrame(event.path, outputPath);
            framePath = co_await std::move(taking);
        } catch (const std::exception &error) {
            log(QStringLiteral("firstFrame failed: ") + QString::fromUtf8(error.what()));
            framePath.clear();
        }
    }
    if (out.isDone()) {
        co_return;
    }
    if (framePath.isEmpty()) {
        ToastService::error(kFrameFailedToast);
        co_return;
    }
    auto measuring = m_dependencies.imageSize(framePath, QFileInfo(framePath).fileName());
    const QSizeF size = co_await std::move(measuring);
    if (out.isDone()) {
        co_return;
    }
    VideoMessage message;
    message.name = event.name;
    message.attachment.originPath = event.path;
    message.attachment.fileSize = bytes;
    message.attachment.width = qint64(size.width());
    message.attachment.height = qint64(size.height());
    message.attachment.firstFramePath = framePath;
    message.attachment.firstFrameProgress = 0;
    auto sending = send(std::move(message), *target, out);
    co_await std::move(sending);
}

QCoro::Task<> SenderBloc::onSendAudioMessage(SenderSendAudioMessage event, Emitter out)
{
    const auto target = admit(event.target);
    if (!target) {
        co_return;
    }
    AudioMessage message;
    message.name = event.name;
    message.attachment.originPath = event.path;
    // The row shows the size before the transfer reports any.
    message.attachment.fileSize = QFileInfo(event.path).size();
    auto sending = send(std::move(message), *target, out);
    co_await std::move(sending);
}

QCoro::Task<> SenderBloc::onSendFileMessage(SenderSendFileMessage event, Emitter out)
{
    const auto target = admit(event.target);
    if (!target) {
        co_return;
    }
    FileMessage message;
    message.name = event.name;
    message.attachment.originPath = event.path;
    message.attachment.fileSize = QFileInfo(event.path).size();
    auto sending = send(std::move(message), *target, out);
    co_await std::move(sending);
}

QCoro::Task<> SenderBloc::onSendStickerMessage(SenderSendStickerMessage event, Emitter out)
{
    const auto target = admit(event.target);
    if (!target) {
        co_return;
    }
    StickerMessage message;
    message.attachment.sticker = event.sticker;
    auto sending = send(std::move(message), *target, out);
    co_await std::move(sending);
}

void SenderBloc::onSetTextGap(SenderSetTextGap event, Emitter out)
{
    add(SenderShake{0});
    add(SenderSendMessageDone{0});
    SenderState next = state();
    next.textGapSeconds = event.seconds;
    out(next);
}

void SenderBloc::onSendMessageDone(SenderSendMessageDone event, Emitter out)
{
    SenderState next = state();
    next.sendTimestamp = now();
    next.lastSendTimestamp = event.time.value_or(now());
    out(next);
}

void SenderBloc::onShake(SenderShake event, Emitter out)
{
    log(QStringLiteral("_onSenderShake SenderShake(") + (event.time ? QString::number(*event.time) : QStringLiteral("null"))
        + QLatin1Char(')'));
    SenderState next = state();
    next.lastVibratedTimestamp = event.time.value_or(now());
    out(next);
}

void SenderBloc::onReplyMessageUpdated(SenderReplyMessageUpdated event, Emitter out)
{
    SenderState next = state();
    if (!event.message) {
        next.replyMessages.clear();
    } else if (event.message->common().channelId == next.sessionId) {
        next.replyMessages = {*event.message};
        next.specialStyleList.clear();
        next.mode = SenderMode::text;
    } else {
        return;
    }
    out(next);
}

void SenderBloc::onModeChanged(SenderModeChanged event, Emitter out)
{
    SenderState next = state();
    next.mode = event.mode;
    next.commandState = CommandState::idle;
    if (event.mode != SenderMode::text) {
        next.replyMessages.clear();
        next.specialStyleList.clear();
    }
    out(next);
}

void SenderBloc::onChangeSpecialMessageTagState(SenderChangeSpecialMessageTagState event, Emitter out)
{
    SenderState next = state();
    if (event.enable) {
        next.specialStyleList = {event.type};
        next.replyMessages.clear();
        next.mode = SenderMode::text;
    } else {
        next.specialStyleList.clear();
    }
    out(next);
}

void SenderBloc::storeDraft(const QString &text)
{
    const SenderState &current = state();
    LastEditData draft;
    draft.lastText = text;
    draft.importantMessagesEnabled = current.importantSelected();
    draft.officialMessagesEnabled = current.officialSelected();
    draft.musicMode = current.mode == SenderMode::music;
    draft.replyMessages = current.replyMessages;
    m_session.drafts().setCache(current.areaId, current.sessionId, draft);
    m_session.sendTimes().setCache(current.areaId, current.sessionId, current.lastSendTimestamp);
}

void SenderBloc::onCacheEditing(SenderCacheEditing event, Emitter out)
{
    storeDraft(event.text);
    SenderState next = state();
    next.lastEditText = event.text;
    out(next);
}

QCoro::Task<> SenderBloc::onSessionChanged(SenderSessionChanged event, Emitter out)
{
    if (event.sessionId != state().sessionId) {
        storeDraft(event.text);
    }
    const quint64 change = ++m_sessionChanges;
    const std::optional<LastEditData> draft = m_session.drafts().getCache(event.areaId, event.sessionId);
    const qint64 lastSend = m_session.sendTimes().getCache(event.areaId, event.sessionId);
    QList<Message> replies;
    if (draft && !draft->replyMessages.isEmpty()) {
        // The stored reply may have been recalled or edited since: take the engine's copy.
        auto lookup = m_session.repository().getMessageById(event.areaId, event.sessionId,
                                                              draft->replyMessages.first().id());
        std::optional<Message> found;
        try {
            found = co_await std::move(lookup);
        } catch (const std::exception &error) {
            log(QStringLiteral("reply lookup failed: ") + QString::fromUtf8(error.what()));
        }
        if (out.isDone() || change != m_sessionChanges) {
            co_return;
        }
        if (found) {
            replies = {*found};
        }
    }
    SenderState next = state();
    next.areaId = event.areaId;
    next.sessionId = event.sessionId;
    next.receivedId = event.receivedId.value_or(QString());
    next.textGapSeconds = event.textGapSeconds;
    next.mode = draft && draft->musicMode ? SenderMode::music : SenderMode::text;
    next.commandState = CommandState::idle;
    next.lastEditText = draft ? draft->lastText : QString();
    next.replyMessages = replies;
    next.sendTimestamp = 0;
    next.lastSendTimestamp = lastSend;
    next.chatBotCommandTimestampAvailable = m_session.commands().chatBotCommandTimestampAvailable();
    next.specialStyleList.clear();
    if (draft && draft->importantMessagesEnabled) {
        next.specialStyleList.append(RichEditorButtonType::important);
    }
    if (draft && draft->officialMessagesEnabled) {
        next.specialStyleList.append(RichEditorButtonType::official);
    }
    out(next);
}

void SenderBloc::onSessionCloseNotSave(SenderSessionCloseNotSave, Emitter out)
{
    ++m_sessionChanges;
    SenderState next = state();
    next.areaId.clear();
    next.sessionId.clear();
    next.receivedId.clear();
    next.lastEditText.clear();
    next.textGapSeconds = 0;
    out(next);
}

QCoro::Task<> SenderBloc::onCommandSubmitted(SenderCommandSubmitted event, Emitter out)
{
    auto answer = [&event](bool accepted) {
        if (event.onResult) {
            event.onResult(accepted);
        }
    };
    const auto target = admit(event.target);
    if (!target) {
        answer(false);
        co_return;
    }
    if (event.text.trimmed().isEmpty()) {
        ToastService::error(kEmptyMessageToast);
        answer(false);
        co_return;
    }
    SenderState processing = state();
    processing.commandState = CommandState::processing;
    out(processing);
    const SenderMode mode = state().mode;
    bool accepted = true;
    if (mode == SenderMode::music) {
        if (env_service::EnvService::getEnvironmentBool(QStringLiteral("ZEPH_DEV_FORCED_AGORA"))) {
            prepareMusicForAgora(target->areaId, event.text, target->sessionId, event.voiceAreaId, event.voiceChannelId);
        } else {
            prepareMusicForTRTC(target->areaId, target->sessionId, event.text);
        }
    } else if (mode == SenderMode::chat) {
        auto asking = m_session.commands().sendChatBotCommand(event.text, target->areaId, target->sessionId);
        try {
            accepted = co_await std::move(asking);
        } catch (const std::exception &error) {
            log(QStringLiteral("sendChatBotCommand failed: ") + QString::fromUtf8(error.what()));
            accepted = false;
        }
        if (out.isDone()) {
            co_return;
        }
        if (!accepted) {
            ToastService::error(kChatBotRefusedToast);
        }
    }
    m_session.tracking().imActiveTrack(target->areaId, target->sessionId, true, true, robotKind(mode));
    SenderState next = state();
    next.mode = SenderMode::text;
    next.commandState = CommandState::idle;
    next.chatBotCommandTimestampAvailable = m_session.commands().chatBotCommandTimestampAvailable();
    out(next);
    addSendDone();
    answer(accepted);
}

QCoro::Task<> SenderBloc::reportPrepared(QString areaId, QString sessionId, ClientMusicBotPrepareData data, bool success)
{
    const std::shared_ptr<bool> alive = m_alive;
    auto reporting = m_session.commands().sendClientMusicBotCommand(
        areaId, sessionId, data.playToken, success ? QStringLiteral("PREPARE_SUCCESS") : QStringLiteral("PREPARE_FAILED"),
        data.singerName, data.songId, data.songName, data.songTime);
    bool reported = false;
    try {
        reported = co_await std::move(reporting);
    } catch (const std::exception &) {
        reported = false;
    }
    if (!*alive) {
        co_return;
    }
    if (!success || !reported) {
        ToastService::error(kSongFailedToast);
    }
}

QCoro::Task<> SenderBloc::prepareMusicForTRTC(QString areaId, QString sessionId, QString text)
{
    const std::shared_ptr<bool> alive = m_alive;
    auto preparing = m_session.musicRobots().clientPrepare(areaId, sessionId, text);
    std::optional<ClientMusicBotPrepareData> data;
    try {
        data = co_await std::move(preparing);
    } catch (const std::exception &error) {
        if (*alive) {
            log(QStringLiteral("clientPrepare failed: ") + QString::fromUtf8(error.what()));
        }
    }
    if (!*alive) {
        co_return;
    }
    if (!data) {
        log(QStringLiteral("prepareData failed"));
        ToastService::error(kSongFailedToast);
        co_return;
    }
    const QPointer<SenderBloc> self(this);
    const ClientMusicBotPrepareData song = *data;
    // One retry when the bot's first answer is a failure; the second answer is reported as it is.
    m_session.musicRobots().prepareMusic(song.playToken, [self, song, areaId, sessionId](const json_qt::Json &answer) {
        if (!self) {
            return;
        }
        if (prepareSucceeded(answer)) {
            self->reportPrepared(areaId, sessionId, song, true);
            return;
        }
        self->m_session.musicRobots().prepareMusic(song.playToken, [self, song, areaId, sessionId](const json_qt::Json &second) {
            if (self) {
                self->reportPrepared(areaId, sessionId, song, prepareSucceeded(second));
            }
        }, song.songId);
    }, song.songId);
}

QCoro::Task<> SenderBloc::prepareMusicForAgora(QString areaId, QString text, QString sessionId, QString voiceAreaId,
                                               QString voiceChannelId)
{
    const std::shared_ptr<bool> alive = m_alive;
    const QString songName = SongRequest::parse(text).songName;
    auto preparing = m_session.musicRobots().clientPrepare(areaId, sessionId, text);
    std::optional<ClientMusicBotPrepareData> data;
    try {
        data = co_await std::move(preparing);
    } catch (const std::exception &) {
        data.reset();
    }
    if (!*alive) {
        co_return;
    }
    if (!data) {
        log(QStringLiteral("prepareData failed"));
        ToastService::error(kSongFailedToast);
        co_return;
    }
    if (voiceChannelId.isEmpty() || voiceAreaId.isEmpty()) {
        co_return;
    }
    if (!m_session.musicRobots().isMusicBotWorking()) {
        auto loading = m_session.users().getRobotInfo(RobotType::clientMusic);
        co_await std::move(loading);
        if (!*alive) {
            co_return;
        }
    }
    if (!m_session.musicRobots().searchMusicForAgora()) {
        log(QStringLiteral("music is null"));
        ClientMusicBotPrepareData failed;
        failed.songName = songName;
        auto reporting = reportPrepared(areaId, sessionId, failed, false);
        co_await std::move(reporting);
    }
}

} // namespace zeph
