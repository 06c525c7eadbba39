#include "ui/pages/chat/send_bar/emoji/emoji_icon.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"

#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace zeph {

EmojiIcon::EmojiIcon(Emoji emoji, std::function<void(const Emoji &)> onTap, QWidget *parent)
    : InteractiveView(parent)
    , m_emoji(std::move(emoji))
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("EmojiIcon"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(m_emoji.name);
    setAccessibleName(m_emoji.name.isEmpty() ? m_emoji.character : m_emoji.name);
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, [this] { update(); });
}

void EmojiIcon::tapped(const QPoint &)
{
    if (m_onTap) {
        m_onTap(m_emoji);
    }
}

void EmojiIcon::paintCell(QPainter &painter, const QRectF &cell, const QString &character, bool hovering, bool pressed)
{
    if (pressed || hovering) {
        QPainterPath path;
        path.addRoundedRect(cell.adjusted(1, 1, -1, -1), 4, 4);
        painter.fillPath(path, QColor::fromRgba(pressed ? AppColors::ruleStrong : AppColors::raised));
    }
    static const QFont font = app_theme::AppTextStyle::of(18, std::nullopt, AppColors::textBright).font();
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(AppColors::textBright));
    painter.drawText(cell, Qt::AlignCenter, character);
}

void EmojiIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintCell(painter, QRectF(rect()), m_emoji.character, isHovering(), isPressed());
}

} // namespace zeph
