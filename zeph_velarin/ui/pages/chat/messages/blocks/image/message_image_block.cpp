#include "ui/pages/chat/messages/blocks/image/message_image_block.h"

#include "ui/pages/chat/messages/blocks/image/message_image_container.h"

namespace zeph {

MessageImageBlock::MessageImageBlock(const Message &message, MediaBlockHost host, std::function<void()> afterPreview,
                                     QWidget *parent)
    : MediaBlock(std::move(host), parent)
    , m_afterPreview(std::move(afterPreview))
    , m_box(new MessageImageContainer({}, this))
{
    setMessage(message);
}

QSize MessageImageBlock::sizeFor(const Message &message)
{
    const auto *image = message.as<ImageMessage>();
    return image ? MessageImageContainer::boxSize(image->attachment.size()) : QSize();
}

bool MessageImageBlock::showProgress(const Message &message)
{
    const auto *image = message.as<ImageMessage>();
    if (!image) {
        return false;
    }
    const auto state = image->attachment.state();
    return state == MessageAttachmentState::absent || state == MessageAttachmentState::downloading
        || state == MessageAttachmentState::uploading || message.state() == MessageStatus::sending;
}

void MessageImageBlock::tap()
{
    if (!m_message) {
        return;
    }
    const auto *image = m_message->as<ImageMessage>();
    if (!image || image->attachment.filePathThumbnail().isEmpty() || m_message->state() == MessageStatus::sending) {
        return;
    }
    if (m_host.previewImage) {
        m_host.previewImage(*m_message);
    }
    if (m_afterPreview) {
        m_afterPreview();
    }
}

void MessageImageBlock::setMessage(const Message &message)
{
    const auto *image = message.as<ImageMessage>();
    if (!image) {
        return;
    }
    m_message = message;
    // What a screen reader says for the picture: its summary, as in a reply's quote.
    setAccessibleName(MessageExtension::renderText(message, {}));
    const bool progress = showProgress(message);
    MessageImageContainerProps props;
    props.path = image->attachment.filePathThumbnail();
    props.pixelSize = image->attachment.size();
    props.showMask = progress;
    props.ignorePointer = progress;
    props.showProgressBar = progress;
    props.progress = image->attachment.progress;
    props.showErrorBar = message.state() == MessageStatus::failed;
    props.onTap = [this] { tap(); };
    auto sink = m_host.chatting;
    props.onMissing = [sink, message] {
        if (sink) {
            sink(ChattingTryDownloadMessageThumbnail{message});
        }
    };
    m_box->setProps(std::move(props));
    resize(m_box->size());
}

} // namespace zeph
