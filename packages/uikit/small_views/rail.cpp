#include "uikit/small_views/rail.h"

#include "uikit/small_views/app_vertical_divider.h"
#include "app_theme/app_colors.h"
#include "uikit/small_views/rail_bar.h"
#include "uikit/small_views/rail_panel.h"

#include <QHBoxLayout>
#include <optional>

using app_theme::AppColors;

namespace ui {

Rail::Rail(QWidget *bar, QWidget *panel, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new RailBar(bar));
    row->addWidget(new AppVerticalDivider(std::nullopt, QColor::fromRgba(AppColors::panel), 1));
    row->addWidget(new RailPanel(panel), 1);
}

} // namespace ui
