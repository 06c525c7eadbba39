#include "uikit/buttons/button_text_type.h"

#include <array>

namespace ui {
namespace {

struct Row {
    ButtonTextType type;
    const char *name;
    const char *id;
};

constexpr std::array kRows{
    Row{ButtonTextType::lightCancelButtonType, "lightCancelButtonType", "LIGHT_CANCEL_BUTTON"},
    Row{ButtonTextType::confirmButtonType, "confirmButtonType", "CONFIRM_BUTTON"},
    Row{ButtonTextType::settingButtonType, "settingButtonType", "SETTING_BUTTON"},
    Row{ButtonTextType::cancelButtonType, "cancelButtonType", "CANCEL_BUTTON"},
    Row{ButtonTextType::lightColorButtonType, "lightColorButtonType", "LIGHT_COLOR_BUTTON"},
    Row{ButtonTextType::confirmButtonWithGrayDisableType, "confirmButtonWithGrayDisableType",
        "CONFIRM_BUTTON_WITH_GRAY_DISABLE"},
};

const Row *find(ButtonTextType type)
{
    for (const Row &row : kRows) {
        if (row.type == type) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

QString buttonTextTypeId(ButtonTextType type)
{
    const Row *row = find(type);
    return row != nullptr ? QString::fromLatin1(row->id) : QString();
}

QString toString(ButtonTextType type)
{
    const Row *row = find(type);
    return QStringLiteral("ButtonTextType.") + (row != nullptr ? QLatin1String(row->name) : QLatin1String("unknown"));
}

} // namespace ui
