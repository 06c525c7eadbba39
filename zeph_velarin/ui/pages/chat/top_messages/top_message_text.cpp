#include "ui/pages/chat/top_messages/top_message_text.h"

#include "app_theme/app_colors.h"
#include "ui/pages/chat/messages/message_decoration/message_text_builder.h"
#include "ui/pages/chat/send_bar/text_widget/markdown_text_span_builder.h"
#include "ui/pages/chat/top_messages/top_message_bar_parts.h"

#include <QPainter>

namespace zeph {

using namespace top_message_bar_parts;

QString topMessagePreviewText(const Message &message, const TopMessageNames &names)
{
    const QString preview = MessageTextBuilder::text(message, names);
    if (ExtensionMessageStatus::isRecall(message)) {
        return preview;
    }
    // The preview has its mentions named and its marks already dropped; parsing it again hides
    // whatever still reads as a mark.
    const SpanTree tree = MarkdownTextSpanBuilder(false).parseAndBuild(preview);
    if (tree.spans.isEmpty()) {
        return preview;
    }
    QString text;
    for (const InlineSpan &span : tree.spans) {
        if (span.kind == InlineSpan::Kind::mark || span.kind == InlineSpan::Kind::chipFollower) {
            continue;
        }
        text += tree.source.mid(span.start, span.end - span.start);
    }
    return text;
}

// ---- text ----

TopMessageText::TopMessageText(const Message &message, QWidget *parent, TopMessageNames names)
    : QWidget(parent)
    , m_names(std::move(names))
    , m_text(topMessagePreviewText(message, m_names))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(kBarRow);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumWidth(0);
}

void TopMessageText::setMessage(const Message &message)
{
    m_text = topMessagePreviewText(message, m_names);
    update();
}

void TopMessageText::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(barFont());
    p.setPen(QColor::fromRgba(AppColors::textSecondary));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(barFont()).elidedText(m_text, Qt::ElideRight, width()));
}

} // namespace zeph
