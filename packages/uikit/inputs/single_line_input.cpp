#include "uikit/inputs/single_line_input.h"

#include "app_theme/theme_data_helper.h"
#include "app_theme/app_colors.h"

using app_theme::AppColors;

namespace ui {

SingleLineInput::SingleLineInput(SingleLineInputProps props, QWidget *parent)
    : TextInputFrame({.kind = InputFrameGeometry::Kind::box,
                      .fieldHeight = 40,
                      .radius = props.borderRadius,
                      .leftInset = props.leftPadding,
                      .rightInset = 50,
                      .counterTop = 12,
                      .counterRight = 10},
                     parent),
      m_props(std::move(props))
{
    field()->setPlaceholderText(m_props.hintText);
    field()->setFormatters(InputFormatters::singleLine(m_props.maxLength, m_props.characterLimitation));
    field()->setController(m_props.controller);
    setCounterMax(m_props.maxLength);
    connect(field(), &InputField::edited, this, [this](const QString &text) {
        if (m_props.onChanged) {
            m_props.onChanged(text);
        }
        update();
    });
    connect(field(), &InputField::submitted, this, [this](const QString &text) {
        if (m_props.onSubmitted) {
            m_props.onSubmitted(text);
        }
    });
    refresh();
}

InputLook SingleLineInput::look() const
{
    const bool light = app_theme::ThemeDataHelper::lightDialog(this);
    InputLook result;
    result.text = QColor::fromRgba(isFocused() ? (light ? AppColors::lightText : AppColors::textHighlight) : (light ? AppColors::lightTextDisabled : AppColors::textSecondary));
    result.hint = m_props.hintStyle ? m_props.hintStyle->color : result.text;
    result.fill = m_props.fillColor.value_or(QColor::fromRgba(light ? AppColors::lightFill : AppColors::inputFill));
    result.line = m_props.borderColor;
    result.selection = QColor::fromRgba(AppColors::textSelection);
    return result;
}

} // namespace ui
