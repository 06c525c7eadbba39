#include "ui/pages/area/channel_list/row_ender.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QPainter>

#include <optional>

namespace zeph {

RowEnder::RowEnder(QString text, QWidget *parent)
    : QWidget(parent)
    , m_text(std::move(text))
{
    setObjectName(QStringLiteral("RowEnder"));
    setFixedSize(20, 20);
}

void RowEnder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(app_theme::AppColors::panel));
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
    ui::FixedText::paint(painter, QRectF(rect()),
                         ui::FixedTextProps{.text = m_text,
                                            .style = app_theme::AppTextStyle::of(10, std::nullopt, app_theme::AppColors::textDisabled),
                                            .width = 20.0, .height = 20.0, .centred = true});
}

} // namespace zeph
