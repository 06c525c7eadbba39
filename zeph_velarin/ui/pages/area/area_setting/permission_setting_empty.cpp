#include "ui/pages/area/area_setting/permission_setting_empty.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QVBoxLayout>

namespace zeph {

PermissionSettingEmpty::PermissionSettingEmpty(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("permissionSettingEmpty"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 74, 0, 0);
    auto *box = new QWidget;
    box->setFixedSize(566, 324);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(new ui::FixedIcon({.source = QStringLiteral("assets/rasters/empty_permission.svg"),
                                         .size = 100,
                                         .colorType = ui::IconColorType::fixed}),
                      0, Qt::AlignHCenter);
    column->addSpacing(4);
    column->addWidget(new ui::FixedText({.text = kText,
                                         .style = app_theme::AppTextStyle::of(12, 400, app_theme::AppColors::textSecondary),
                                         .centred = true}),
                      0, Qt::AlignHCenter);
    column->addStretch(1);
    outer->addWidget(box, 0, Qt::AlignLeft);
    outer->addStretch(1);
}

} // namespace zeph
