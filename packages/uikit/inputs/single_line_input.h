#pragma once

#include "app_theme/app_text_style.h"
#include "uikit/inputs/input_character_limitation.h"
#include "uikit/inputs/text_input_frame.h"
#include "app_theme/app_colors.h"

#include <functional>

namespace ui {

struct SingleLineInputProps {
    QString hintText;
    std::optional<app_theme::AppTextStyle> hintStyle;
    TextEditingController *controller = nullptr;
    std::function<void(const QString &)> onChanged;
    int maxLength = 0;
    std::function<void(const QString &)> onSubmitted;
    InputCharacterLimitation characterLimitation = InputCharacterLimitation::none;
    qreal borderRadius = 12;
    QColor borderColor = QColor::fromRgba(app_theme::AppColors::faintLine);
    std::optional<QColor> fillColor;
    int leftPadding = 10;
};

/// A line of text in a rounded box with a counter at the right end; light inside a light dialog.
class SingleLineInput : public TextInputFrame {
    Q_OBJECT
public:
    explicit SingleLineInput(SingleLineInputProps props, QWidget *parent = nullptr);
    [[nodiscard]] InputLook look() const override;

private:
    SingleLineInputProps m_props;
};

} // namespace ui
