#include "uikit/inputs/single_line_password_input.h"

#include "app_theme/theme_data_helper.h"
#include "app_theme/app_colors.h"
#include "uikit/inputs/password_input_parts.h"

using app_theme::AppColors;

namespace ui {

SingleLinePasswordInput::SingleLinePasswordInput(SingleLinePasswordInputProps props, QWidget *parent)
    : PasswordFieldFrame({.kind = InputFrameGeometry::Kind::underline, .fieldHeight = 34, .leftInset = 3,
                          .rightInset = 3},
                         props.capsLock, parent),
      m_props(std::move(props))
{
    field()->setPlaceholderText(m_props.hintText);
    connect(field(), &InputField::edited, this, [this](const QString &text) {
        if (m_props.onChanged) {
            m_props.onChanged(text);
        }
    });
    connect(field(), &InputField::submitted, this, [this](const QString &text) {
        if (m_props.onSubmitted) {
            m_props.onSubmitted(text);
        }
    });
    refresh();
}

void SingleLinePasswordInput::setError(bool isError)
{
    m_props.isError = isError;
    refresh();
}

void SingleLinePasswordInput::onFocusChange(bool focused)
{
    if (m_props.onFocusChanged) {
        m_props.onFocusChanged(focused);
    }
}

InputLook SingleLinePasswordInput::look() const
{
    InputLook result;
    result.text = QColor::fromRgba(m_props.isError ? password_input_parts::kErrorRed : AppColors::textHighlight);
    result.hint = QColor::fromRgba(AppColors::textSecondary);
    if (m_props.isError) {
        result.line = QColor::fromRgba(password_input_parts::kErrorRed);
    } else if (isFocused()) {
        result.line = QColor::fromRgba(AppColors::textHighlight);
    } else {
        result.line = app_theme::ThemeDataHelper::themeOf(this).extensions.input.value_or(app_theme::InputTheme{}).inputUnderlineColor;
    }
    return result;
}

} // namespace ui
