#include "ui/pages/chat/messages/blocks/video/message_video_block.h"

#include "ui/pages/chat/messages/blocks/common/video_download_button.h"
#include "ui/pages/chat/messages/blocks/common/video_play_button.h"
#include "ui/pages/chat/messages/blocks/download_folder.h"
#include "ui/pages/chat/messages/blocks/image/message_image_container.h"
#include "ui/pages/chat/messages/blocks/media_footer.h"

#include "app_theme/app_colors.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>


namespace zeph {
namespace {

MessageAttachmentState stateOf(const Message &message)
{
    const auto *video = message.as<VideoMessage>();
    return video ? video->attachment.state() : MessageAttachmentState::unknown;
}

} // namespace

MessageVideoBlock::MessageVideoBlock(const Message &message, MediaBlockHost host, QWidget *parent)
    : MediaBlock(std::move(host), parent)
    , m_box(new MessageImageContainer({}, this))
{
    setMessage(message);
}

QSize MessageVideoBlock::sizeFor(const Message &message)
{
    const auto *video = message.as<VideoMessage>();
    if (!video) {
        return {};
    }
    const QSize box = MessageImageContainer::boxSize(video->attachment.size());
    return {std::max(box.width(), kMediaFooterMinWidth), box.height()};
}

void MessageVideoBlock::paintEvent(QPaintEvent *)
{
    if (!m_message) {
        return;
    }
    const QSize card = sizeFor(*m_message);
    if (card.width() <= m_box->width()) {
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(card)), 4, 4);
    p.fillPath(plate, QColor::fromRgba(app_theme::AppColors::panel));
}

bool MessageVideoBlock::isError(const Message &message)
{
    return message.state() == MessageStatus::failed || stateOf(message) == MessageAttachmentState::missing;
}

bool MessageVideoBlock::showProgress(const Message &message)
{
    const auto state = stateOf(message);
    return state == MessageAttachmentState::absent || state == MessageAttachmentState::downloading
        || state == MessageAttachmentState::uploading || message.state() == MessageStatus::sending;
}

bool MessageVideoBlock::showButton(const Message &message)
{
    const auto state = stateOf(message);
    return state == MessageAttachmentState::absent || state == MessageAttachmentState::ready;
}

void MessageVideoBlock::setMessage(const Message &message)
{
    const auto *video = message.as<VideoMessage>();
    if (!video) {
        return;
    }
    m_message = message;
    MessageImageContainerProps props;
    props.path = video->attachment.firstFramePath;
    props.pixelSize = video->attachment.size();
    props.showMask = showProgress(message) || isError(message);
    props.ignorePointer = !showButton(message);
    props.progress = video->attachment.progress;
    props.showProgressBar = showProgress(message);
    props.showErrorBar = isError(message);
    auto sink = m_host.chatting;
    props.onMissing = [sink, message] {
        if (sink) {
            sink(ChattingTryDownloadMessageThumbnail{message});
        }
    };
    m_box->setProps(std::move(props));

    const auto state = video->attachment.state();
    if (!m_hasOverlay || state != m_overlayFor) {
        QPointer<MessageVideoBlock> self(this);
        QWidget *overlay = nullptr;
        if (state == MessageAttachmentState::ready) {
            overlay = new VideoPlayButton([self] {
                if (self && self->m_message) {
                    runDetached(FileMessageActions::play(self->m_host.chatting, *self->m_message));
                }
            });
        } else if (state == MessageAttachmentState::absent) {
            overlay = new VideoDownloadButton([self] {
                if (self && self->m_message && self->m_host.chatting) {
                    self->m_host.chatting(ChattingStartDownload{*self->m_message, messageDownloadFolder()});
                }
            });
        }
        m_box->setOverlay(overlay);
        m_overlayFor = state;
        m_hasOverlay = true;
    }
    // The frame stands centred on the card (the card is wider only for a narrow frame).
    const QSize card = sizeFor(message);
    m_box->move((card.width() - m_box->width()) / 2, 0);
    resize(card);
    update();
}

} // namespace zeph
