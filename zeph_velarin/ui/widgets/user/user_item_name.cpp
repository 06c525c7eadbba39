#include "ui/widgets/user/user_item_name.h"

#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/user_avatar.h"
#include "app_theme/app_colors.h"

#include <QPainter>

using app_theme::AppColors;

namespace zeph {

UserItemName::UserItemName(Props props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
{
}

void UserItemName::setProps(Props props)
{
    m_props = std::move(props);
    update();
}

QRgb UserItemName::colorOf(const Props &props)
{
    if (props.vip) {
        return props.hovering || props.pressed ? AppColors::memberNameHover : AppColors::memberName;
    }
    if (props.hovering || props.pressed || props.selected) {
        return AppColors::textHighlight;
    }
    return props.color.value_or(AppColors::textSecondary);
}

QSize UserItemName::sizeHint() const
{
    return ui::FixedText::measure(ui::FixedTextProps{.text = m_props.name, .style = m_props.style}).toSize();
}

void UserItemName::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::FixedText::paint(painter, QRectF(rect()),
                         ui::FixedTextProps{.text = m_props.name,
                                            .style = m_props.style.withColor(QColor::fromRgba(colorOf(m_props))),
                                            .width = qreal(width()), .height = qreal(height())});
}

} // namespace zeph
