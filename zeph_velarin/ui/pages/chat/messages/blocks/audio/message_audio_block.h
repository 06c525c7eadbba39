#pragma once

#include "ui/pages/chat/messages/blocks/common/message_card_container.h"
#include "ui/pages/chat/messages/blocks/media_block.h"

namespace zeph {

/// An audio message's card: name, size or progress or failure, and play, download or a red
/// mark; playing hands the checked file to the system's player.
class MessageAudioBlock final : public MediaBlock {
    Q_OBJECT
public:
    MessageAudioBlock(const Message &message, MediaBlockHost host, QWidget *parent = nullptr);

    [[nodiscard]] static MessageCardProps cardProps(const Message &message);
    [[nodiscard]] static QSize sizeFor(const Message &message, int maxWidth);
    /// The trailing button's type; none while downloading.
    [[nodiscard]] static std::optional<MessageCardButtonType> buttonType(const Message &message);
    /// "文件已丢失", "文件传输失败", the progress text or the size text: the card's second line
    /// for audio and file messages alike.
    [[nodiscard]] static QString description(const Message &message);

    void setMessage(const Message &message) override;
    [[nodiscard]] MessageCardContainer *card() const { return m_card; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    MessageCardContainer *m_card;
    bool m_sized = false;
    std::optional<MessageCardButtonType> m_shownButton;
    bool m_bound = false;
};

} // namespace zeph
