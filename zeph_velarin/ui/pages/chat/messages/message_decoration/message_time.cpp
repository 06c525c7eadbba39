#include "ui/pages/chat/messages/message_decoration/message_time.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/message_theme.h"
#include "app_theme/theme_data_helper.h"

#include <QPainter>

namespace zeph {

MessageTime::MessageTime(const Message &message, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(kHeight);
    setMessage(message);
}

void MessageTime::setMessage(const Message &message)
{
    m_text = ExtensionMessageTimestamp::time(message);
    updateGeometry();
    update();
}

QSize MessageTime::sizeHint() const
{
    return {naturalWidth(m_text), kHeight};
}

QFont MessageTime::font()
{
    return app_theme::AppTextStyle::of(12, 400, app_theme::AppColors::textFaint).font();
}

int MessageTime::naturalWidth(const QString &text)
{
    return QFontMetrics(font()).horizontalAdvance(text);
}

void MessageTime::paint(QPainter &painter, const QRect &box, const QString &text, const QColor &color)
{
    if (box.width() <= 0) {
        return;
    }
    painter.save();
    painter.setFont(font());
    painter.setPen(color);
    painter.drawText(QPoint(box.left(), box.top() + kBaseline),
                     QFontMetrics(font()).elidedText(text, Qt::ElideRight, box.width()));
    painter.restore();
}

void MessageTime::paintEvent(QPaintEvent *)
{
    QColor color;
    try {
        color = app_theme::ThemeDataHelper::getTheme<app_theme::MessageTheme>(this).dateTimeTextColor;
    } catch (const app_theme::ThemeDataError &) {
        color = app_theme::MessageTheme::timeline().dateTimeTextColor;
    }
    QPainter painter(this);
    paint(painter, rect(), m_text, color);
}

} // namespace zeph
