#include "ui/pages/login/login_password_modification_report.h"

#include "app_theme/app_colors.h"
#include "uikit/text_and_icons/asset_paths.h"
#include "uikit/buttons/button.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace zeph {

// ---- report ----

LoginPasswordModificationReport::LoginPasswordModificationReport(std::function<void(bool)> onEnter, bool value, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 78, 0, 0);
    column->setSpacing(12);
    auto *picture = new QLabel(this);
    picture->setPixmap(QIcon(ui::AssetPaths::resolve(QStringLiteral("assets/vectors/login/success.svg"))).pixmap(QSize(124, 124), devicePixelRatioF()));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addWidget(new ui::FixedText({.text = QStringLiteral("设置成功"), .style = app_theme::AppTextStyle::of(16, 400, app_theme::AppColors::textBright),
                                         .centred = true},
                                        this),
                      0, Qt::AlignHCenter);
    column->addWidget(new ui::Button({.text = QStringLiteral("进入主界面"), .height = 38, .width = 124,
                                      .action = [onEnter = std::move(onEnter), value] {
                                          if (onEnter) {
                                              onEnter(value);
                                          }
                                      },
                                      .type = ui::ButtonType::colorPrimaryCircleButton},
                                     this),
                      0, Qt::AlignHCenter);
    column->addStretch(1);
}

} // namespace zeph
