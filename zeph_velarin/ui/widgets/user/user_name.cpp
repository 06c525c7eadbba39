#include "ui/widgets/user/user_name.h"

#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/user_avatar.h"
#include "app_theme/app_colors.h"

#include <QPainter>

using app_theme::AppColors;

namespace zeph {

UserName::UserName(QString name, std::function<void(QPointF)> onTapUp, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_name(std::move(name))
    , m_onTapUp(std::move(onTapUp))
{
    setCursor(Qt::PointingHandCursor);
    const auto size = ui::FixedText::measure(ui::FixedTextProps{.text = m_name, .style = app_theme::AppTextStyle::of(24, std::nullopt, AppColors::textStandard)});
    resize(size.toSize());
}

void UserName::tapped(const QPoint &position)
{
    if (m_onTapUp) {
        m_onTapUp(QPointF(mapTo(window(), position)));
    }
}

void UserName::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::FixedText::paint(painter, QRectF(rect()),
                         ui::FixedTextProps{.text = m_name, .style = app_theme::AppTextStyle::of(24, std::nullopt, AppColors::textStandard),
                                            .width = qreal(width()), .height = qreal(height())});
}

} // namespace zeph
