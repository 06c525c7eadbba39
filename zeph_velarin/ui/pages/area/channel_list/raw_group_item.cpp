#include "ui/pages/area/channel_list/raw_group_item.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/small_views/expanded_icon.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QPainter>

namespace zeph {

RawGroupItem::RawGroupItem(ChannelGroup group, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_group(std::move(group))
{
    setObjectName(QStringLiteral("RawGroupItem"));
    setFixedHeight(36);
    setMinimumWidth(200);
    setCursor(Qt::PointingHandCursor);
    m_indicator = new ui::ExpandedIcon(m_group.groupExpanded, false, false, this);
    m_indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, &RawGroupItem::applyLooks);
    applyLooks();
}

void RawGroupItem::setGroup(const ChannelGroup &group)
{
    m_group = group;
    applyLooks();
    update();
}

void RawGroupItem::applyLooks()
{
    m_indicator->setState(m_group.groupExpanded, nameColor() == app_theme::AppColors::textSecondary, isHovering());
}

QRgb RawGroupItem::nameColor() const
{
    if (isPressed() || (!m_group.groupExpanded && !isHovering())) {
        return app_theme::AppColors::textSecondary;
    }
    return app_theme::AppColors::textHighlight;
}

void RawGroupItem::tapped(const QPoint &)
{
    Q_EMIT toggled();
}

void RawGroupItem::secondaryTapped(const QPoint &position)
{
    Q_EMIT menuRequested(mapToGlobal(position));
}

void RawGroupItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal nameWidth = std::max(0, width() - 12 - 16 - 12 - 12);
    ui::FixedText::paint(painter, QRectF(12, 0, nameWidth, height()),
                         ui::FixedTextProps{.text = m_group.name,
                                            .style = app_theme::AppTextStyle::of(14, 500, nameColor()),
                                            .width = nameWidth, .height = qreal(height()),
                                            .alignment = Qt::AlignLeft | Qt::AlignVCenter});
}

void RawGroupItem::resizeEvent(QResizeEvent *event)
{
    ui::InteractiveView::resizeEvent(event);
    m_indicator->move(width() - 12 - 16, (height() - 16) / 2);
}

} // namespace zeph
