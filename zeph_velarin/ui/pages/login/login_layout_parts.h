#pragma once
// The footer height, top border and link button the login layout's footers share.

#include <QWidget>
#include <functional>
#include "app_theme/app_colors.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include <QHBoxLayout>
#include <QPainter>

namespace zeph::login_layout_parts {

inline constexpr int kFooterHeight = 60;

inline void drawTopBorder(QWidget *widget)
{
    QPainter painter(widget);
    painter.setPen(QPen(QColor::fromRgba(app_theme::AppColors::rule), 1));
    painter.drawLine(0, 0, widget->width(), 0);
}

inline QWidget *link(QWidget *parent, const QString &text, const QString &chevron, bool chevronFirst, std::function<void()> onTap)
{
    auto *box = new QWidget(parent);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *label = new ui::BoxedText({.text = text, .style = app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textStandard),
                                     .height = 20, .action = std::move(onTap)},
                                    box);
    label->setObjectName(text);
    auto *icon = new ui::FixedIcon({.source = chevron, .size = 16}, box);
    if (chevronFirst) {
        layout->addWidget(icon, 0, Qt::AlignVCenter);
        layout->addWidget(label, 0, Qt::AlignVCenter);
    } else {
        layout->addWidget(label, 0, Qt::AlignVCenter);
        layout->addWidget(icon, 0, Qt::AlignVCenter);
    }
    return box;
}

} // namespace zeph::login_layout_parts
