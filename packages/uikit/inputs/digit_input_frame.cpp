#include "uikit/inputs/digit_input_frame.h"

namespace ui {

DigitInputFrame::DigitInputFrame(InputFrameGeometry geometry, DigitInputProps props, int maxLength, QWidget *parent)
    : TextInputFrame(geometry, parent), m_props(std::move(props))
{
    field()->setFormatters(
        {InputFormatters::stripLineBreaks(), InputFormatters::digitsOnly(), InputFormatters::lengthLimit(maxLength)});
    field()->setPlaceholderText(m_props.hintText);
    field()->setController(m_props.controller);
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
}

void DigitInputFrame::setError(bool isError)
{
    m_props.isError = isError;
    refresh();
}

void DigitInputFrame::onFocusChange(bool focused)
{
    if (!focused && m_props.onBlur) {
        m_props.onBlur();
    }
    if (m_props.onFocusChanged) {
        m_props.onFocusChanged(focused);
    }
}

} // namespace ui
