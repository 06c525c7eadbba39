#include "ui/pages/chat/send_bar/send_bar_scroll_view.h"

#include "app_theme/style_sheets.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"

namespace zeph {

SendBarScrollView::SendBarScrollView(QWidget *content, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("SendBarScrollView"));
    setWidget(content);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}")
                  + app_theme::scrollBarStyleSheet(app_theme::ScrollBarTheme::composer()));
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    content->installEventFilter(this);
}

QSize SendBarScrollView::sizeHint() const
{
    const QSize content = widget() ? widget()->sizeHint() : QSize(0, 0);
    return {content.width(), std::min(content.height(), kLimit)};
}

void SendBarScrollView::ensureCaretVisible(RichTextFieldBasic *field)
{
    if (!field || !widget()) {
        return;
    }
    const auto caret = field->getCursorRelativePosition();
    if (!caret) {
        return;
    }
    const QPoint inContent = field->mapTo(widget(), *caret);
    ensureVisible(inContent.x(), inContent.y() + 10, 0, 14);
}

} // namespace zeph
