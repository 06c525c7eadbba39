#include "uikit/inputs/under_line_input.h"

#include "app_theme/theme_data_helper.h"
#include "app_theme/app_colors.h"

using app_theme::AppColors;

namespace ui {

UnderLineInput::UnderLineInput(UnderLineInputProps props, QWidget *parent)
    : TextInputFrame({.kind = InputFrameGeometry::Kind::underline,
                      .fieldHeight = 24,
                      .leftInset = 3,
                      .rightInset = props.showCounter ? 50 : 0,
                      .counterTop = 4},
                     parent),
      m_props(std::move(props))
{
    field()->setPlaceholderText(m_props.hintText);
    field()->setReadOnly(m_props.disabled);
    field()->setFormatters(InputFormatters::singleLine(m_props.maxLength, m_props.characterLimitation));
    field()->setController(m_props.controller);
    if (m_props.showCounter) {
        setCounterMax(m_props.maxLength);
    }
    connect(field(), &InputField::edited, this, [this](const QString &text) {
        if (m_props.onChanged) {
            m_props.onChanged(text);
        }
        // The colours too: a field focused while its window was not active got no focus event,
        // and what is typed must not stay in the unfocused colour.
        refresh();
    });
    connect(field(), &InputField::submitted, this, [this](const QString &text) {
        if (m_props.onSubmitted) {
            m_props.onSubmitted(text);
        }
    });
    refresh();
}

void UnderLineInput::onFocusChange(bool focused)
{
    if (!focused && m_props.onFocusLost) {
        m_props.onFocusLost();
    }
}

InputLook UnderLineInput::look() const
{
    const bool light = m_props.lightDialog;
    const bool bright = isFocused() && !m_props.disabled;
    InputLook result;
    result.text = QColor::fromRgba(bright ? (light ? AppColors::lightText : AppColors::textHighlight) : (light ? AppColors::lightTextSecondary : AppColors::textDisabled));
    result.hint = QColor::fromRgba(light ? AppColors::lightTextSecondary : AppColors::textSecondary);
    if (m_props.disabled) {
        result.line = QColor::fromRgba(AppColors::rule);
    } else if (isFocused()) {
        result.line = QColor::fromRgba(light ? AppColors::lightText : AppColors::textHighlight);
    } else {
        result.line = m_props.lineColor.value_or(
            app_theme::ThemeDataHelper::themeOf(this).extensions.input.value_or(app_theme::InputTheme{}).inputUnderlineColor);
    }
    if (light) {
        result.selection = QColor::fromRgba(AppColors::textSelection);
    }
    return result;
}

} // namespace ui
