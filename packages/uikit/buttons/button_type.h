#pragma once

#include <QColor>
#include <QString>

namespace ui {

/// Colour roles of the filled button, in declaration order.
enum class ButtonType {
    colorPrimaryCircleButton,
    colorSecondarySquareButton,
    colorPrimarySquareButton,
    colorNormalDefaultSquareButton,
    colorLightNormalDefaultSquareButton,
    colorLightConfirmButton,
};

/// A role's shape and eight colours.
struct ButtonColors {
    bool pill = false;
    QColor backgroundNormal;
    QColor backgroundHover; ///< hover or selected
    QColor backgroundPressed;
    QColor labelNormal;
    QColor labelHover; ///< hover or selected
    QColor labelPressed;
    QColor labelUnavailable;
    QColor backgroundUnavailable;
};

[[nodiscard]] ButtonColors buttonColors(ButtonType type);
[[nodiscard]] QString toString(ButtonType type);

} // namespace ui
