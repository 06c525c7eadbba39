#pragma once

#include "ui/pages/chat/messages/blocks/media_block.h"

namespace zeph {

class MessageAudioBlock;

/// A file message's card: the twin of the audio card with the open-folder button in place of
/// play and no red failure bar.
class MessageFileBlock final : public MediaBlock {
    Q_OBJECT
public:
    MessageFileBlock(const Message &message, MediaBlockHost host, QWidget *parent = nullptr);

    [[nodiscard]] static QSize sizeFor(const Message &message, int maxWidth);
    /// Sent or received and on disk (not failed, ready or uploading).
    [[nodiscard]] static bool isFileExist(const Message &message);

    void setMessage(const Message &message) override;
    [[nodiscard]] MessageAudioBlock *card() const { return m_card; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    MessageAudioBlock *m_card;
};

} // namespace zeph
