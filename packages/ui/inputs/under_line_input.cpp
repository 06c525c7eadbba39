#include "ui/inputs/under_line_input.h"

#include "app_theme/theme_data_helper.h"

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
        update();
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
    result.text = QColor::fromRgba(bright ? (light ? 0xFF000000 : 0xFFEEEEEE) : (light ? 0x66000000 : 0x4DFFFFFF));
    result.hint = QColor::fromRgba(light ? 0x66000000 : 0x80FFFFFF);
    if (m_props.disabled) {
        result.line = QColor::fromRgba(0xFF282828);
    } else if (isFocused()) {
        result.line = QColor::fromRgba(light ? 0xFF000000 : 0xFFEEEEEE);
    } else {
        result.line = m_props.lineColor.value_or(
            app_theme::ThemeDataHelper::themeOf(this).extensions.input.value_or(app_theme::InputTheme{}).inputUnderlineColor);
    }
    if (light) {
        result.selection = QColor::fromRgba(0xFFC4C4C4);
    }
    return result;
}

} // namespace ui
