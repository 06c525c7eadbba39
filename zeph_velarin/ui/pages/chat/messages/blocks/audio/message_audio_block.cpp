#include "ui/pages/chat/messages/blocks/audio/message_audio_block.h"

#include "ui/pages/chat/messages/blocks/common/message_card_button.h"
#include "ui/pages/chat/messages/blocks/download_folder.h"

namespace zeph {
namespace {

struct CardFacts {
    MessageAttachmentState state = MessageAttachmentState::unknown;
    double progress = 0;
    QString name;
    QString sizeText;
    QString progressText;
};

std::optional<CardFacts> audioFactsOf(const Message &message)
{
    if (const auto *audio = message.as<AudioMessage>()) {
        return CardFacts{audio->attachment.state(), audio->attachment.progress, audio->name, audio->fileSizeReadable(),
                         audio->progressAsText()};
    }
    if (const auto *file = message.as<FileMessage>()) {
        return CardFacts{file->attachment.state(), file->attachment.progress, file->name, file->fileSizeReadable(),
                         file->progressAsText()};
    }
    return std::nullopt;
}

} // namespace

QString MessageAudioBlock::description(const Message &message)
{
    const auto facts = audioFactsOf(message);
    if (!facts) {
        return {};
    }
    if (facts->state == MessageAttachmentState::missing) {
        return QStringLiteral("文件已丢失");
    }
    if (message.state() == MessageStatus::failed) {
        return QStringLiteral("文件传输失败");
    }
    if (facts->state == MessageAttachmentState::downloading || facts->state == MessageAttachmentState::uploading) {
        return facts->progressText;
    }
    return facts->sizeText;
}

MessageCardProps MessageAudioBlock::cardProps(const Message &message)
{
    MessageCardProps props;
    const auto facts = audioFactsOf(message);
    if (!facts) {
        return props;
    }
    props.kind = message.kind() == MessageKind::audio ? MessageCardTypes::music : MessageCardTypes::file;
    props.title = facts->name;
    props.description = description(message);
    // Only the audio card marks a failure with the red bar.
    props.errorMark = message.kind() == MessageKind::audio && message.state() == MessageStatus::failed;
    props.progress = facts->progress;
    props.showProgressBar = facts->state == MessageAttachmentState::downloading || facts->state == MessageAttachmentState::uploading;
    return props;
}

QSize MessageAudioBlock::sizeFor(const Message &message, int maxWidth)
{
    return MessageCardContainer::sizeFor(cardProps(message), maxWidth);
}

std::optional<MessageCardButtonType> MessageAudioBlock::buttonType(const Message &message)
{
    const auto facts = audioFactsOf(message);
    if (!facts) {
        return std::nullopt;
    }
    const bool failed = message.state() == MessageStatus::failed;
    if (facts->state == MessageAttachmentState::missing) {
        return MessageCardButtonType::error;
    }
    if (facts->state == MessageAttachmentState::absent) {
        return MessageCardButtonType::download;
    }
    if (failed) {
        return MessageCardButtonType::fileAbsent;
    }
    if (facts->state == MessageAttachmentState::ready || facts->state == MessageAttachmentState::uploading) {
        return message.kind() == MessageKind::audio ? MessageCardButtonType::play : MessageCardButtonType::openFolder;
    }
    return std::nullopt;
}

MessageAudioBlock::MessageAudioBlock(const Message &message, MediaBlockHost host, QWidget *parent)
    : MediaBlock(std::move(host), parent)
    , m_card(new MessageCardContainer({}, this))
{
    setMessage(message);
}

void MessageAudioBlock::setMessage(const Message &message)
{
    if (!audioFactsOf(message)) {
        return;
    }
    m_message = message;
    const auto props = cardProps(message);
    m_card->setProps(props);
    const auto type = buttonType(message);
    if (!m_bound || type != m_shownButton) {
        QPointer<MessageAudioBlock> self(this);
        MessageCardButton *button = nullptr;
        if (type) {
            std::function<void()> onTap;
            switch (*type) {
            case MessageCardButtonType::download:
                onTap = [self] {
                    if (self && self->m_message && self->m_host.chatting) {
                        self->m_host.chatting(ChattingStartDownload{*self->m_message, messageDownloadFolder()});
                    }
                };
                break;
            case MessageCardButtonType::play:
                onTap = [self] {
                    if (self && self->m_message) {
                        runDetached(FileMessageActions::play(self->m_host.chatting, *self->m_message));
                    }
                };
                break;
            case MessageCardButtonType::openFolder:
                onTap = [self] {
                    if (self && self->m_message) {
                        runDetached(FileMessageActions::openFolder(*self->m_message, self->m_host.chatting));
                    }
                };
                break;
            case MessageCardButtonType::fileAbsent:
            case MessageCardButtonType::error:
                break;
            }
            button = new MessageCardButton(*type, std::move(onTap));
        }
        m_card->setTrailing(button);
        m_shownButton = type;
        m_bound = true;
    }
    // Standalone at its widest; a row gives it the width of its layout.
    const QSize size = MessageCardContainer::sizeFor(props, width() > 1 && m_sized ? width() : 336);
    if (size.height() != height() || !m_sized) {
        resize(m_sized ? QSize(width(), size.height()) : size);
        m_sized = true;
    }
    m_card->setGeometry(rect());
}

void MessageAudioBlock::resizeEvent(QResizeEvent *)
{
    m_card->setGeometry(rect());
}

} // namespace zeph
