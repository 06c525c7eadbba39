#pragma once

#include "ui/pages/chat/messages/blocks/media_block.h"

namespace ui_user {
class ImageFile;
}

namespace zeph {

class MessageMediaLoading;

/// A sticker as itself in a 100 px box, animated when its picture is; a 98 px grey box until
/// its file has been fetched.
class MessageStickerBlock final : public MediaBlock {
    Q_OBJECT
public:
    MessageStickerBlock(const Message &message, MediaBlockHost host, QWidget *parent = nullptr);

    [[nodiscard]] static QSize sizeFor(const Message &message);

    void setMessage(const Message &message) override;
    [[nodiscard]] ui_user::ImageFile *image() const { return m_image; }
    [[nodiscard]] MessageMediaLoading *placeholder() const { return m_placeholder; }

private:
    ui_user::ImageFile *m_image = nullptr;
    MessageMediaLoading *m_placeholder = nullptr;
};

} // namespace zeph
