#pragma once

#include "ui/pages/chat/messages/blocks/media_block.h"

namespace zeph {

class MessageImageContainer;

/// A video's first frame in the picture box with a play button once the file is on disk and a
/// download button while it is not; playing hands the file to the system's player.
class MessageVideoBlock final : public MediaBlock {
    Q_OBJECT
public:
    MessageVideoBlock(const Message &message, MediaBlockHost host, QWidget *parent = nullptr);

    /// The picture box, widened to the footer's least width: a narrow frame stands centred on
    /// a plate, so the cover is exactly as wide as the footer under it.
    [[nodiscard]] static QSize sizeFor(const Message &message);
    [[nodiscard]] static bool isError(const Message &message);
    [[nodiscard]] static bool showProgress(const Message &message);
    [[nodiscard]] static bool showButton(const Message &message);

    void setMessage(const Message &message) override;
    [[nodiscard]] MessageImageContainer *container() const { return m_box; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MessageImageContainer *m_box;
    MessageAttachmentState m_overlayFor = MessageAttachmentState::unknown;
    bool m_hasOverlay = false;
};

} // namespace zeph
