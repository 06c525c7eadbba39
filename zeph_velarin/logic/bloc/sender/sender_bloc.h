#pragma once

#include "bloc/bloc.h"
#include "data/data/session_context.h"
#include "data/models/client_music_bot_prepare_data.h"
#include "logic/bloc/sender/composed_text.h"
#include "logic/bloc/sender/sender_event.h"
#include "logic/bloc/sender/sender_state.h"
#include "logic/mixin/bloc_stream_mixin.h"

#include <QSizeF>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace zeph {

class VideoFrameSource;

/// The composer of one chat page: the conversation it writes to, its mode, reply, message tags,
/// slow mode and per-conversation drafts; it turns sends into message records for the
/// messaging facade and bot commands into the bots' server calls. Each of the six send kinds
/// runs one at a time in order; everything else as it comes.
class SenderBloc final : public bloc::Bloc<SenderEvent, SenderState>, public BlocStreamMixin {
public:
    static inline const QString kEmptyMessageToast = QStringLiteral("不能发送空消息");
    static inline const QString kFrameFailedToast = QStringLiteral("图片截取失败");
    static inline const QString kChatBotRefusedToast = QStringLiteral("机器人暂时无法回答，请稍后再试");
    static inline const QString kSongFailedToast = QStringLiteral("点歌失败，请稍后再试");

    /// What the holder calls outside itself; each defaults to the application's service.
    struct Dependencies {
        /// Milliseconds since the epoch.
        std::function<qint64()> nowMs;
        /// The video first-frame source (the builder's; without one no video can be sent).
        std::shared_ptr<VideoFrameSource> frames;
        /// Pixel size of a picture file.
        std::function<QCoro::Task<QSizeF>(QString path, QString name)> imageSize;
    };

    /// `session`: the messaging facade, drafts, send times, bot commands and the signed-in user
    /// the composer works with.
    explicit SenderBloc(SessionContext session, QObject *parent = nullptr, Dependencies dependencies = {});
    ~SenderBloc() override;

    /// What became of a text the user submitted.
    enum class TextSubmission {
        sent,    ///< on its way (an empty one is refused with a toast); the composer clears the field
        held,    ///< slow mode holds it back now: the bar shakes and the field keeps the text
        tooLong, ///< over the length limit: nothing happens, the field keeps the text
    };
    /// Sends a text the composer hands over as a text message to the conversation shown now:
    /// its mentions, the tags the user may use, the body without trailing white space. The tags
    /// are cleared after every submit, a held one too. The rights are those of this moment.
    TextSubmission submitText(const ComposedText &composed, const SendRights &rights);

    /// Slow mode holds sends back now.
    [[nodiscard]] bool disabled() const;
    /// The target of a send submitted now: the shown conversation, its reply, and whether slow
    /// mode holds it back at this instant.
    [[nodiscard]] SendTarget sendTarget() const;
    [[nodiscard]] qint64 now() const { return m_dependencies.nowMs(); }
    /// What the composer works with, for the page parts built around it.
    [[nodiscard]] const SessionContext &session() const { return m_session; }
    /// The video first-frame source it was given (null: none), for the composer's file preview.
    [[nodiscard]] const std::shared_ptr<VideoFrameSource> &frames() const { return m_dependencies.frames; }

protected:
    void cancelRunning() override;

private:
    void onInitial(SenderInitial event, Emitter out);
    QCoro::Task<> onSessionChanged(SenderSessionChanged event, Emitter out);
    void onSessionCloseNotSave(SenderSessionCloseNotSave event, Emitter out);
    void onCacheEditing(SenderCacheEditing event, Emitter out);
    void onModeChanged(SenderModeChanged event, Emitter out);
    QCoro::Task<> onCommandSubmitted(SenderCommandSubmitted event, Emitter out);
    void onReplyMessageUpdated(SenderReplyMessageUpdated event, Emitter out);
    void onSendMessageDone(SenderSendMessageDone event, Emitter out);
    QCoro::Task<> onSendTextMessage(SenderSendTextMessage event, Emitter out);
    QCoro::Task<> onSendImageMessage(SenderSendImageMessage event, Emitter out);
    QCoro::Task<> onSendVideoMessage(SenderSendVideoMessage event, Emitter out);
    QCoro::Task<> onSendAudioMessage(SenderSendAudioMessage event, Emitter out);
    QCoro::Task<> onSendFileMessage(SenderSendFileMessage event, Emitter out);
    QCoro::Task<> onSendStickerMessage(SenderSendStickerMessage event, Emitter out);
    void onSetTextGap(SenderSetTextGap event, Emitter out);
    void onShake(SenderShake event, Emitter out);
    void onChangeSpecialMessageTagState(SenderChangeSpecialMessageTagState event, Emitter out);

    void registerEvents();
    void onMessageComing(const Message &message);
    void onMessageStatusChanged(const Message &message);

    /// The event's target, or one decided from the state now. Adds the shake and gives none
    /// when slow mode holds the send back.
    std::optional<SendTarget> admit(const std::optional<SendTarget> &target);
    /// Fills in who sends, where and when; the record's content and mentions stay.
    void stamp(MessageCommon &common, const SendTarget &target) const;
    /// The steps every send kind shares once its record is filled: stamped for its target,
    /// handed to the engine (which lists it as pending, sends it and marks the outcome), then
    /// the reply that went out with it is cleared.
    template <typename Record>
    QCoro::Task<> send(Record record, SendTarget target, Emitter out, bool withReply = false);
    void storeDraft(const QString &text);
    void log(const QString &text) const;
    void addSendDone();

    QCoro::Task<> prepareMusicForTRTC(QString areaId, QString sessionId, QString text);
    QCoro::Task<> prepareMusicForAgora(QString areaId, QString text, QString sessionId, QString voiceAreaId,
                                       QString voiceChannelId);
    QCoro::Task<> reportPrepared(QString areaId, QString sessionId, ClientMusicBotPrepareData data, bool success);

    SessionContext m_session;
    Dependencies m_dependencies;
    bool m_registered = false;
    /// Counts session changes and closes: a change whose reply lookup answers after a newer
    /// one leaves the newer session in place.
    quint64 m_sessionChanges = 0;
    /// Shared with the music preparations that outlive a handler, so they know when the holder
    /// is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zeph
