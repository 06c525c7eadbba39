#pragma once

#include "ui/pages/chat/messages/blocks/media_block.h"

namespace zeph {

class MessageImageContainer;

/// The picture of an image message: dimmed with the bar while it moves or sends, the red bar
/// when sending failed; a click opens the viewer.
class MessageImageBlock final : public MediaBlock {
    Q_OBJECT
public:
    MessageImageBlock(const Message &message, MediaBlockHost host, std::function<void()> afterPreview = {},
                      QWidget *parent = nullptr);

    [[nodiscard]] static QSize sizeFor(const Message &message);
    [[nodiscard]] static bool showProgress(const Message &message);

    void setMessage(const Message &message) override;
    [[nodiscard]] MessageImageContainer *container() const { return m_box; }
    /// What a click does.
    void tap();

private:
    std::function<void()> m_afterPreview;
    MessageImageContainer *m_box;
};

} // namespace zeph
