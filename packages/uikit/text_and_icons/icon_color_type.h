#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace ui {

/// The colour groups of icons, in declaration order.
enum class IconColorType {
    normal,
    error,
    confirm,
    search,
    searchClose,
    checked,
    fixed,
    switchToggle,
    microphone,
    lightDialogIconButton,
    darkDialogIconButton,
};

/// "IconColorType.normal" and so on.
[[nodiscard]] QString toString(IconColorType type);

/// One colour per state; `selected` is empty for the `checked` group.
struct IconColorGroup {
    QColor normal;
    QColor hover;
    QColor pressed;
    std::optional<QColor> selected;

    friend bool operator==(const IconColorGroup &, const IconColorGroup &) = default;
};

/// The table of groups; `base` is the icon's base colour (the `normal` default and every
/// colour of `fixed`).
[[nodiscard]] IconColorGroup iconColorGroup(IconColorType type, const QColor &base);

} // namespace ui
