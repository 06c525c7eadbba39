#include "ui/pages/home/player_type_item.h"

#include "uikit/accessibility/painted_text.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QPainter>
#include <QPainterPath>

namespace zeph {

PlayerTypeItem::PlayerTypeItem(Props props, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_props(std::move(props))
{
    setObjectName(m_props.name);
    setAccessibleName(m_props.name);
    setFixedHeight(qRound(m_props.height));
    setMinimumWidth(240);
    setCursor(Qt::PointingHandCursor);
}

QString PlayerTypeItem::iconFor(const QString &name)
{
    static const std::pair<const char16_t *, const char *> kIcons[] = {
        {u"自己创建", "assets/vectors/area/self_player.svg"},
        {u"深度玩家", "assets/vectors/area/deep_player.svg"},
        {u"游戏玩家", "assets/vectors/area/game_player.svg"},
        {u"公会玩家", "assets/vectors/area/guild_player.svg"},
    };
    for (const auto &[card, icon] : kIcons) {
        if (name == QStringView(card)) {
            return QString::fromLatin1(icon);
        }
    }
    return QStringLiteral("assets/vectors/area/create_area.svg");
}

QColor PlayerTypeItem::backgroundColor() const
{
    return m_props.look.card(isHovering(), isPressed());
}

void PlayerTypeItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -2);
    // A soft shadow one pixel under the card.
    QPainterPath shadow;
    shadow.addRoundedRect(box.translated(0, 1.5), 8, 8);
    painter.fillPath(shadow, m_props.look.shadow());
    QPainterPath card;
    card.addRoundedRect(box, 8, 8);
    painter.fillPath(card, backgroundColor());

    const qreal top = m_props.tallerTopGap ? 21 : 16;
    const qreal iconSide = 40;
    ui::IconPainter::paint(painter, QRectF(16, top, iconSide, iconSide), iconFor(m_props.name), ui::BoxFit::contain, std::nullopt);
    const qreal textLeft = 16 + iconSide + 12;
    const qreal textWidth = width() - textLeft - 16;
    QFont title = font();
    title.setPixelSize(16);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(m_props.look.text());
    const QString name = QFontMetricsF(title).elidedText(m_props.name, Qt::ElideRight, textWidth);
    painter.drawText(QRectF(textLeft, top - 2, textWidth, 22), Qt::AlignVCenter | Qt::AlignLeft, name);
    ui::accessibility::notePaintedText(painter, m_props.name);
    QFont small = font();
    small.setPixelSize(12);
    painter.setFont(small);
    painter.setPen(m_props.look.secondary());
    const QString description = QFontMetricsF(small).elidedText(m_props.description, Qt::ElideRight, textWidth);
    painter.drawText(QRectF(textLeft, top + 22, textWidth, 18), Qt::AlignVCenter | Qt::AlignLeft, description);
    ui::accessibility::notePaintedText(painter, m_props.description);
}

void PlayerTypeItem::tapped(const QPoint &)
{
    update();
    if (m_props.onTap) {
        const std::function<void()> onTap = m_props.onTap; // the press may delete this card
        onTap();
    }
}

} // namespace zeph
