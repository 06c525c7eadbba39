#include "ui/pages/setting/markdown_text.h"

#include "uikit/accessibility/painted_text.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

#include <cmath>

namespace zeph {

MarkdownText::MarkdownText(const QString &markdown, app_theme::AppTextStyle style, QWidget *parent)
    : QWidget(parent)
    , m_style(std::move(style))
{
    m_document.setDefaultFont(m_style.font());
    m_document.setDocumentMargin(0);
    m_document.setMarkdown(markdown.trimmed().isEmpty() ? QString() : markdown, QTextDocument::MarkdownDialectGitHub);
    // Headings below the second level read as body text: one size for every block but those.
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level != 0 && level != 2) {
            QTextCursor cursor(block);
            cursor.select(QTextCursor::BlockUnderCursor);
            QTextCharFormat plain;
            plain.setFont(m_style.font());
            plain.setProperty(QTextFormat::FontSizeAdjustment, 0);
            cursor.mergeCharFormat(plain);
        }
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

int MarkdownText::heightForWidth(int width) const
{
    m_document.setTextWidth(std::max(1, width));
    return static_cast<int>(std::ceil(m_document.size().height()));
}

QSize MarkdownText::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : 300;
    return {width, heightForWidth(width)};
}

void MarkdownText::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (height() != heightForWidth(width())) {
        updateGeometry();
    }
}

void MarkdownText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_document.setTextWidth(width());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, m_style.color);
    m_document.documentLayout()->draw(&painter, context);
    ui::accessibility::notePaintedText(painter, m_document.toPlainText());
}

} // namespace zeph
