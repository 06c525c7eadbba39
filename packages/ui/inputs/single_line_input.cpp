#include "ui/inputs/single_line_input.h"

#include "app_theme/theme_data_helper.h"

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
    result.text = QColor::fromRgba(isFocused() ? (light ? 0xFF000000 : 0xFFEEEEEE) : (light ? 0x4D000000 : 0x80FFFFFF));
    result.hint = m_props.hintStyle ? m_props.hintStyle->color : result.text;
    result.fill = m_props.fillColor.value_or(QColor::fromRgba(light ? 0xFFF6F6F6 : 0x05FFFFFF));
    result.line = m_props.borderColor;
    result.selection = QColor::fromRgba(0xFFC4C4C4);
    return result;
}

} // namespace ui
