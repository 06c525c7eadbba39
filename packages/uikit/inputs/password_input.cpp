#include "uikit/inputs/password_input.h"

#include "app_theme/app_colors.h"
#include "uikit/inputs/password_input_parts.h"

using app_theme::AppColors;

namespace ui {

namespace {

using ui::password_input_parts::kErrorRed;

} // namespace

PasswordInput::PasswordInput(PasswordInputProps props, QWidget *parent)
    : PasswordFieldFrame({.kind = InputFrameGeometry::Kind::box, .fieldHeight = 40, .radius = 12, .leftInset = 10,
                          .rightInset = 3, .textSize = 14},
                         props.capsLock, parent),
      m_props(std::move(props))
{
    field()->setPlaceholderText(m_props.hintText);
    field()->setController(m_props.controller);
    connect(field(), &InputField::submitted, this, [this](const QString &text) {
        if (m_props.onSubmitted) {
            m_props.onSubmitted(text);
        }
    });
    refresh();
}

void PasswordInput::setError(bool isError)
{
    m_props.isError = isError;
    refresh();
}

void PasswordInput::onFocusChange(bool focused)
{
    if (!focused && m_props.onBlur) {
        m_props.onBlur();
    }
}

InputLook PasswordInput::look() const
{
    InputLook result;
    result.text = QColor::fromRgba(m_props.isError ? kErrorRed : AppColors::textHighlight);
    result.hint = QColor::fromRgba(AppColors::faintLine);
    result.line = QColor::fromRgba(m_props.isError ? kErrorRed : AppColors::faintLine);
    return result;
}

} // namespace ui
