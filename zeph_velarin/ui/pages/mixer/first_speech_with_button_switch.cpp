#include "ui/pages/mixer/first_speech_with_button_switch.h"

#include "app_theme/app_colors.h"
#include "uikit/buttons/button.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zeph {

FirstSpeechWithButtonSwitch::FirstSpeechWithButtonSwitch(std::function<void()> onClose, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FirstSpeechWithButtonSwitch"));
    setFixedWidth(kWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(12);
    const auto style = app_theme::AppTextStyle::standard();
    column->addWidget(new ui::FixedText({.text = kTitle,
                                         .style = style.withSize(16).withWeight(600).withColor(
                                             QColor::fromRgba(app_theme::AppColors::textHighlight)),
                                         .height = 24}));
    column->addWidget(new ui::FixedText({.text = kText,
                                         .style = style.withSize(14).withColor(QColor::fromRgba(app_theme::AppColors::textStandard)),
                                         .width = kWidth - 48,
                                         .maxLines = 3}));
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *button = new ui::Button({.text = kButton, .height = 32, .width = 96, .action = [onClose] {
                                       if (onClose) {
                                           onClose();
                                       }
                                   }});
    button->setObjectName(QStringLiteral("firstSpeechConfirm"));
    row->addWidget(button);
    column->addLayout(row);
}

} // namespace zeph
