#include "keyboard_event/key_board_state.h"

#include "keyboard_event/virtual_key_names.h"

#include <QStringList>

namespace keyboard_event {

void KeyBoardState::update(const KeyEvent &event)
{
    if (event.isKeyDown()) {
        if (!m_keys.contains(event.vkCode)) {
            m_keys.append(event.vkCode);
        }
    } else {
        m_keys.removeOne(event.vkCode);
    }
}

QString KeyBoardState::toString() const
{
    QStringList parts;
    if (!VirtualKeyNames::isLoaded()) {
        for (const int code : m_keys) {
            parts.append(QString::number(code));
        }
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    for (const int code : m_keys) {
        parts.append(VirtualKeyNames::displayName(code).value_or(QString::number(code)));
    }
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace keyboard_event
