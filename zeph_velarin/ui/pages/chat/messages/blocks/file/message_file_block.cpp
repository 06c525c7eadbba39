#include "ui/pages/chat/messages/blocks/file/message_file_block.h"

#include "ui/pages/chat/messages/blocks/audio/message_audio_block.h"

namespace zeph {

MessageFileBlock::MessageFileBlock(const Message &message, MediaBlockHost host, QWidget *parent)
    : MediaBlock(host, parent)
    , m_card(new MessageAudioBlock(message, host, this))
{
    setMessage(message);
}

QSize MessageFileBlock::sizeFor(const Message &message, int maxWidth)
{
    return MessageAudioBlock::sizeFor(message, maxWidth);
}

bool MessageFileBlock::isFileExist(const Message &message)
{
    const auto *file = message.as<FileMessage>();
    if (!file || message.state() == MessageStatus::failed) {
        return false;
    }
    const auto state = file->attachment.state();
    return state == MessageAttachmentState::ready || state == MessageAttachmentState::uploading;
}

void MessageFileBlock::setMessage(const Message &message)
{
    if (!message.as<FileMessage>()) {
        return;
    }
    m_message = message;
    m_card->setMessage(message);
    if (size() != m_card->size() && !testAttribute(Qt::WA_Resized)) {
        resize(m_card->size());
    }
}

void MessageFileBlock::resizeEvent(QResizeEvent *)
{
    m_card->setGeometry(rect());
}

} // namespace zeph
