#include "uikit/inputs/text_editing_controller.h"

namespace ui {

TextEditingController::TextEditingController(QString text, QObject *parent) : QObject(parent), m_text(std::move(text)) {}

void TextEditingController::setText(const QString &text)
{
    if (text == m_text) {
        return;
    }
    m_text = text;
    emit textChanged(m_text);
}

} // namespace ui
