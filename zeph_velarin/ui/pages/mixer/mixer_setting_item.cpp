#include "ui/pages/mixer/mixer_setting_item.h"

#include "app_theme/app_text_style.h"
#include "app_theme/mixer_colors.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/text_and_icons/fixed_icon.h"

#include <QPainter>

namespace zeph {

namespace {

constexpr int kMixerPadding = 12;
constexpr int kMixerIconSize = 16;

} // namespace

MixerSettingItem::MixerSettingItem(MixerSettingItemProps props, QWidget *parent)
    : InteractiveView(parent)
    , m_props(std::move(props))
{
    setCursor(Qt::PointingHandCursor);
    setObjectName(m_props.title);
    setFixedHeight(kHeight);
}

void MixerSettingItem::setProps(MixerSettingItemProps props)
{
    m_props = std::move(props);
    setObjectName(m_props.title);
    update();
}

QSize MixerSettingItem::sizeHint() const { return {220, kHeight}; }

void MixerSettingItem::tapped(const QPoint &)
{
    if (m_props.onTap) {
        m_props.onTap();
    }
}

void MixerSettingItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isHovering() && !isPressed()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(app_theme::MixerColors::itemHover));
        painter.drawRoundedRect(QRectF(rect()).adjusted(4, 0, -4, 0), 4, 4);
    }
    painter.setOpacity(isPressed() ? 0.6 : 1.0);
    int right = width() - kMixerPadding;
    if (!m_props.icon.isEmpty()) {
        ui::FixedIconProps icon{.source = m_props.icon,
                                .size = kMixerIconSize,
                                .stateImages = m_props.ownColours,
                                .colorType = ui::IconColorType::fixed,
                                .pressed = isPressed() && m_props.ownColours,
                                .baseColor = m_props.color};
        right -= kMixerIconSize;
        ui::FixedIcon::paint(painter, QPointF(right, (height() - kMixerIconSize) / 2.0), icon);
        right -= 8;
    }
    const app_theme::AppTextStyle style = app_theme::AppTextStyle::standard().withSize(14).withColor(m_props.color);
    painter.setFont(style.font());
    painter.setPen(m_props.color);
    const QFontMetrics metrics(painter.font());
    const int available = right - kMixerPadding;
    const QString title = metrics.elidedText(m_props.title, Qt::ElideRight, available);
    painter.drawText(QRect(kMixerPadding, 0, available, height()), Qt::AlignVCenter | Qt::AlignLeft, title);
    ui::accessibility::notePaintedText(painter, m_props.title);
    if (!m_props.subtitle.isEmpty()) {
        const int left = kMixerPadding + metrics.horizontalAdvance(title) + 8;
        QFont small = painter.font();
        small.setPixelSize(12);
        painter.setFont(small);
        painter.setPen(QColor::fromRgba(app_theme::AppColors::textDisabled));
        const QString subtitle = QFontMetrics(small).elidedText(m_props.subtitle, Qt::ElideRight, std::max(0, right - left));
        painter.drawText(QRect(left, 0, std::max(0, right - left), height()), Qt::AlignVCenter | Qt::AlignLeft, subtitle);
        ui::accessibility::notePaintedText(painter, m_props.subtitle);
    }
}

} // namespace zeph
