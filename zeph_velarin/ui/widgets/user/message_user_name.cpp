#include "ui/widgets/user/message_user_name.h"

#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/user_avatar.h"
#include "app_theme/app_colors.h"

#include <QPainter>

namespace zeph {

MessageUserName::MessageUserName(QString name, bool vip, bool bot, QWidget *parent)
    : QWidget(parent)
    , m_name(std::move(name))
    , m_color(colorOf(vip, bot))
{
    resize(ui::FixedText::measure(ui::FixedTextProps{.text = m_name, .style = app_theme::AppTextStyle::of(14, std::nullopt, m_color)}).toSize());
}

void MessageUserName::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::FixedText::paint(painter, QRectF(rect()),
                         ui::FixedTextProps{.text = m_name, .style = app_theme::AppTextStyle::of(14, std::nullopt, m_color),
                                            .width = qreal(width()), .height = qreal(height())});
}

} // namespace zeph
