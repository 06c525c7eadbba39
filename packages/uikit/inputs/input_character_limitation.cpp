#include "uikit/inputs/input_character_limitation.h"

namespace ui {

QString toString(InputCharacterLimitation value)
{
    switch (value) {
    case InputCharacterLimitation::none: return QStringLiteral("InputCharacterLimitation.none");
    case InputCharacterLimitation::digitsOnly: return QStringLiteral("InputCharacterLimitation.digitsOnly");
    case InputCharacterLimitation::alphanumericsOnly:
        return QStringLiteral("InputCharacterLimitation.alphanumericsOnly");
    }
    return {};
}

} // namespace ui
