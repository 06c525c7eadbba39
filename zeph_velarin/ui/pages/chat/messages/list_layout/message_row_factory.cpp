#include "ui/pages/chat/messages/list_layout/message_row_factory.h"

#include "app_theme/app_colors.h"
#include "uikit/text_and_icons/text_lines.h"

#include <QPainter>
#include <QTextLayout>

namespace zeph {
namespace {

constexpr int kDividerHeight = 28;
constexpr int kHeaderHeight = 22;
constexpr int kRowFactoryPadding = 8;
constexpr int kTextLeft = 56;

const QColor kText = QColor::fromRgba(app_theme::AppColors::slateText);
const QColor kMuted = QColor::fromRgba(app_theme::AppColors::slateMuted);
const QColor kRowSelection = QColor::fromRgba(app_theme::AppColors::textSelectionFill);

// Lays `text` out at `width`; gives the height.
int layoutText(QTextLayout &layout, int width)
{
    return int(std::ceil(ui::layoutTextLines(layout, std::max(1, width)).height));
}

class PreviewFactory final : public MessageRowFactory {
public:
    QWidget *create(QWidget *parent) override { return new MessagePreviewRow(parent); }
    void bind(QWidget *row, const Message &message, const MessageRowContext &context) override
    {
        static_cast<MessagePreviewRow *>(row)->bind(message, context);
    }
    int heightForWidth(QWidget *row, int width) override { return static_cast<MessagePreviewRow *>(row)->heightAt(width); }
    int textOffsetAt(QWidget *row, const QPoint &point) const override
    {
        return static_cast<MessagePreviewRow *>(row)->offsetAt(point);
    }
};

} // namespace

QString MessageRowFactory::text(const Message &message, const TimelineItem &item) const
{
    return message.kind() == MessageKind::first ? QString() : MessageExtension::renderText(message, item.nameLookup());
}

int MessageRowFactory::textOffsetAt(QWidget *, const QPoint &) const
{
    return -1;
}

quintptr MessageRowFactory::rowKind(const Message &) const
{
    return 0;
}

std::unique_ptr<MessageRowFactory> MessageRowFactory::preview()
{
    return std::make_unique<PreviewFactory>();
}

MessagePreviewRow::MessagePreviewRow(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void MessagePreviewRow::bind(const Message &message, const MessageRowContext &context)
{
    m_message = message;
    m_context = context;
    const auto &common = message.common();
    m_header = common.senderUid + QStringLiteral("  ") + ExtensionMessageTimestamp::time(message);
    m_text = message.kind() == MessageKind::first ? QString() : MessageExtension::renderText(message, context.item.nameLookup());
    update();
}

QRect MessagePreviewRow::textRect(int width) const
{
    const int top = (m_context.hasDataSplit ? kDividerHeight : 0) + kRowFactoryPadding + kHeaderHeight;
    return QRect(kTextLeft, top, std::max(1, width - kTextLeft - 2 * kRowFactoryPadding), 0);
}

int MessagePreviewRow::heightAt(int width) const
{
    if (!m_message || m_message->kind() == MessageKind::first) {
        return 0; // the marker is never drawn in a channel's timeline
    }
    QTextLayout layout(m_text.isEmpty() ? QStringLiteral(" ") : m_text, font());
    return textRect(width).top() + layoutText(layout, textRect(width).width()) + kRowFactoryPadding;
}

int MessagePreviewRow::offsetAt(const QPoint &point) const
{
    if (!m_message) {
        return -1;
    }
    QTextLayout layout(m_text, font());
    const QRect rect = textRect(width());
    layoutText(layout, rect.width());
    const QPointF local = point - rect.topLeft();
    if (local.y() < 0) {
        return 0;
    }
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (local.y() < line.y() + line.height()) {
            return line.xToCursor(local.x());
        }
    }
    return int(m_text.size());
}

void MessagePreviewRow::paintEvent(QPaintEvent *)
{
    if (!m_message || m_message->kind() == MessageKind::first) {
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    int y = 0;
    if (m_context.hasDataSplit) {
        p.setPen(kMuted);
        p.drawText(QRect(0, 0, width(), kDividerHeight), Qt::AlignCenter, ExtensionMessageTimestamp::date(*m_message));
        y = kDividerHeight;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(app_theme::AppColors::slateAvatar));
    p.drawEllipse(QRect(kRowFactoryPadding + 4, y + kRowFactoryPadding, 36, 36));
    p.setPen(kMuted);
    p.drawText(QRect(kTextLeft, y + kRowFactoryPadding, width() - kTextLeft, kHeaderHeight), Qt::AlignLeft | Qt::AlignVCenter, m_header);
    QTextLayout layout(m_text, font());
    const QRect rect = textRect(width());
    layoutText(layout, rect.width());
    QList<QTextLayout::FormatRange> selections;
    if (m_context.selectionStart >= 0 && m_context.selectionEnd > m_context.selectionStart) {
        QTextLayout::FormatRange range;
        range.start = m_context.selectionStart;
        range.length = m_context.selectionEnd - m_context.selectionStart;
        range.format.setBackground(kRowSelection);
        selections.append(range);
    }
    p.setPen(kText);
    layout.draw(&p, rect.topLeft(), selections);
}

} // namespace zeph
