#include "ui/pages/chat/messages/message_decoration/message_content_block.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/message_theme.h"
#include "ui/pages/chat/messages/blocks/media_content_block.h"
#include "ui/pages/chat/messages/message_decoration/message_text_block.h"
#include "ui/pages/chat/messages/message_decoration/message_text_builder.h"
#include "uikit/text_and_icons/text_lines.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace zeph {
namespace {

constexpr QRgb kBlockRed = app_theme::AppColors::error;

QFont previewFont()
{
    return app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textStandard).font();
}

int wrappedHeight(const QString &text, const QFont &font, int width, int *natural)
{
    QTextLayout layout(text.isEmpty() ? QStringLiteral(" ") : text, font);
    const ui::LaidOutLines lines = ui::layoutTextLines(layout, std::max(1, width));
    *natural = int(std::ceil(lines.widest));
    return int(std::ceil(lines.height));
}

} // namespace

std::shared_ptr<const MessageContentPrepared> MessageContentBlock::prepare(const Message &, int, const TimelineItem &) const
{
    return nullptr;
}

MessageContentHit MessageContentBlock::hitTest(const Message &, const QRect &, QPoint, const TimelineItem &) const
{
    return {};
}

QString MessageContentBlock::selectableText(const Message &message, const TimelineItem &item) const
{
    return message.kind() == MessageKind::first ? QString() : MessageExtension::renderText(message, item.nameLookup());
}

int MessageContentBlock::textOffsetAt(const Message &, const QRect &, QPoint, const TimelineItem &) const
{
    return -1;
}

QWidget *MessageContentBlock::createWidget(QWidget *) const
{
    return nullptr;
}

void MessageContentBlock::bindWidget(QWidget *, const Message &, const QRect &, const TimelineItem &) const
{
}

QSize PreviewContentBlock::sizeFor(const Message &message, int width, const TimelineItem &item) const
{
    const bool card = message.kind() != MessageKind::text;
    const QString text = MessageTextBuilder::body(message, item.nameLookup());
    int natural = 0;
    // The card's text sits 12 px in from its sides and 10 px from its top and bottom.
    const int textHeight = wrappedHeight(text, previewFont(), card ? std::max(1, width - 24) : width, &natural);
    const int w = card ? std::max(natural + 24, 120) : std::max(natural, 1);
    const int h = card ? std::max(textHeight, 20) + 20 : textHeight;
    return {std::min(w, std::max(1, width)), h};
}

void PreviewContentBlock::paint(QPainter &p, const Message &message, const QRect &area, const MessageContentState &state) const
{
    const TimelineItem none;
    const TimelineItem &item = state.item ? *state.item : none;
    const QRect rect(area.topLeft(), sizeFor(message, area.width(), item));
    QRect text = rect;
    if (message.kind() != MessageKind::text) {
        p.setPen(Qt::NoPen);
        p.setBrush(app_theme::MessageTheme::timeline().cardBackgroundColor);
        p.drawRoundedRect(rect, 6, 6);
        if (ExtensionMessageStatus::isFailed(message)) {
            p.fillRect(QRect(rect.left(), rect.bottom() - 1, rect.width(), 2), QColor::fromRgba(kBlockRed)); // the failure bar
        }
        text = rect.adjusted(12, 10, -12, -10);
    }
    p.setFont(previewFont());
    p.setPen(QColor::fromRgba(app_theme::AppColors::textStandard));
    p.drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, MessageTextBuilder::body(message, item.nameLookup()));
}

MessageContentBlocks::MessageContentBlocks()
{
    m_text = std::make_shared<MessageTextBlock>();
    m_blocks[int(MessageKind::text)] = m_text;
    MediaContentBlock::install(*this);
}

MessageContentBlocks &MessageContentBlocks::instance()
{
    static MessageContentBlocks blocks;
    return blocks;
}

void MessageContentBlocks::set(MessageKind kind, std::shared_ptr<const MessageContentBlock> block)
{
    m_blocks[int(kind)] = std::move(block);
}

const MessageContentBlock &MessageContentBlocks::forKind(MessageKind kind) const
{
    const auto &block = m_blocks[int(kind)];
    return block ? *block : m_preview;
}

const MessageContentBlock &MessageContentBlocks::forMessage(const Message &message) const
{
    return forKind(message.kind());
}

} // namespace zeph
