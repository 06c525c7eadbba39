#include "ui/pages/chat/sessions/session_empty_view.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QPainter>

namespace zeph {

namespace {

ui::FixedTextProps captionProps(const QString &text, qreal width)
{
    ui::FixedTextProps caption;
    caption.text = text;
    caption.style = app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textSecondary);
    caption.width = width;
    caption.alignment = Qt::AlignHCenter;
    caption.maxLines = 1;
    return caption;
}

} // namespace

SessionEmptyView::SessionEmptyView(QString picture, QString text, QWidget *parent)
    : QWidget(parent)
    , m_picture(std::move(picture))
    , m_text(std::move(text))
{
}

QRectF SessionEmptyView::imageRect() const
{
    return {(width() - kImageSize) / 2, kTop, kImageSize, kImageSize};
}

QRectF SessionEmptyView::textRect() const
{
    return {0, imageRect().bottom() + kGap, static_cast<qreal>(width()), ui::FixedText::rowHeight(captionProps(m_text, width()))};
}

QSize SessionEmptyView::sizeHint() const
{
    return QSize(200, static_cast<int>(kTop + kImageSize + kGap + ui::FixedText::rowHeight(captionProps(m_text, 200)) + 40));
}

void SessionEmptyView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ui::IconPainter::paint(painter, imageRect(), m_picture, ui::BoxFit::fill, std::nullopt);
    ui::FixedText::paint(painter, textRect(), captionProps(m_text, width()));
    ui::accessibility::notePaintedText(painter, m_text);
}

} // namespace zeph
