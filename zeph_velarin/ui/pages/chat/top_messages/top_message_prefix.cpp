#include "ui/pages/chat/top_messages/top_message_prefix.h"

#include "app_theme/app_colors.h"
#include "ui/pages/chat/top_messages/top_message_bar_parts.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QPainter>

namespace zeph {

using namespace top_message_bar_parts;

namespace {

constexpr QRgb kPrefixTint = app_theme::AppColors::pinnedPrefix;

} // namespace

QString topMessagePrefixText(int barMessageIndex, int count)
{
    return QStringLiteral("【置顶%1/%2】").arg(barMessageIndex + 1).arg(count);
}

// ---- prefix ----

TopMessagePrefix::TopMessagePrefix(QString text, QWidget *parent)
    : QWidget(parent)
    , m_text(std::move(text))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(kBarRow);
}

void TopMessagePrefix::setText(const QString &text)
{
    if (text != m_text) {
        m_text = text;
        updateGeometry();
        update();
    }
}

QSize TopMessagePrefix::sizeHint() const
{
    return {16 + QFontMetrics(barFont()).horizontalAdvance(m_text) + 1, kBarRow};
}

void TopMessagePrefix::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(0.7);
    const QColor tint = QColor::fromRgba(kPrefixTint);
    ui::IconPainter::paint(p, QRectF(0, (height() - 14) / 2.0, 14, 14), QStringLiteral("assets/vectors/chat/pin_to_top.svg"),
                           ui::BoxFit::contain, tint);
    p.setOpacity(1.0);
    p.setFont(barFont());
    p.setPen(tint);
    const QRect textRect(16, 0, width() - 16, height());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(barFont()).elidedText(m_text, Qt::ElideRight, textRect.width()));
}

} // namespace zeph
