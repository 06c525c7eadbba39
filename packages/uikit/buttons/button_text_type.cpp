#include "uikit/buttons/button_text_type.h"

#include <array>

namespace ui {
namespace {

struct ButtonTextRow {
    ButtonTextType type;
    const char *name;
    const char *id;
};

constexpr std::array kRows{
    ButtonTextRow{ButtonTextType::lightCancelButtonType, "lightCancelButtonType", "LIGHT_CANCEL_BUTTON"},
    ButtonTextRow{ButtonTextType::confirmButtonType, "confirmButtonType", "CONFIRM_BUTTON"},
    ButtonTextRow{ButtonTextType::settingButtonType, "settingButtonType", "SETTING_BUTTON"},
    ButtonTextRow{ButtonTextType::cancelButtonType, "cancelButtonType", "CANCEL_BUTTON"},
    ButtonTextRow{ButtonTextType::lightColorButtonType, "lightColorButtonType", "LIGHT_COLOR_BUTTON"},
    ButtonTextRow{ButtonTextType::confirmButtonWithGrayDisableType, "confirmButtonWithGrayDisableType",
        "CONFIRM_BUTTON_WITH_GRAY_DISABLE"},
};

const ButtonTextRow *find(ButtonTextType type)
{
    for (const ButtonTextRow &row : kRows) {
        if (row.type == type) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

QString buttonTextTypeId(ButtonTextType type)
{
    const ButtonTextRow *row = find(type);
    return row != nullptr ? QString::fromLatin1(row->id) : QString();
}

QString toString(ButtonTextType type)
{
    const ButtonTextRow *row = find(type);
    return QStringLiteral("ButtonTextType.") + (row != nullptr ? QLatin1String(row->name) : QLatin1String("unknown"));
}

} // namespace ui
