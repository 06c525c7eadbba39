#include "ui/pages/chat/messages/blocks/sticker/message_sticker_block.h"

#include "ui/pages/chat/messages/blocks/image/message_media_loading.h"
#include "ui_user/image_file.h"

namespace zeph {
namespace {

constexpr int kSticker = 100;
constexpr int kPlaceholder = 98;

} // namespace

MessageStickerBlock::MessageStickerBlock(const Message &message, MediaBlockHost host, QWidget *parent)
    : MediaBlock(std::move(host), parent)
{
    setMessage(message);
}

QSize MessageStickerBlock::sizeFor(const Message &message)
{
    const auto *sticker = message.as<StickerMessage>();
    if (!sticker) {
        return {};
    }
    return sticker->attachment.path.isEmpty() ? QSize(kPlaceholder, kPlaceholder) : QSize(kSticker, kSticker);
}

void MessageStickerBlock::setMessage(const Message &message)
{
    const auto *sticker = message.as<StickerMessage>();
    if (!sticker) {
        return;
    }
    m_message = message;
    const QString path = sticker->attachment.path;
    if (path.isEmpty()) {
        delete m_image;
        m_image = nullptr;
        if (!m_placeholder) {
            m_placeholder = new MessageMediaLoading(QSizeF(kPlaceholder, kPlaceholder), this);
        }
        m_placeholder->show();
        resize(kPlaceholder, kPlaceholder);
        return;
    }
    delete m_placeholder;
    m_placeholder = nullptr;
    ui_user::ImageFileProps props;
    props.path = path;
    props.width = kSticker;
    props.height = kSticker;
    props.fit = ui::BoxFit::contain;
    props.animate = true;
    props.clipRadius = 4;
    if (!m_image) {
        m_image = new ui_user::ImageFile(props, this);
    } else if (m_image->props().path != path) {
        m_image->setProps(props);
    }
    m_image->setGeometry(0, 0, kSticker, kSticker);
    m_image->show();
    resize(kSticker, kSticker);
}

} // namespace zeph
