#pragma once

#include "app_theme/app_colors.h"

#include <QColor>

namespace zeph {

/// The create-area dialog's colours, light or dark as the dialog is.
struct CreateAreaLook {
    bool light = false;

    [[nodiscard]] QColor background() const { return QColor::fromRgba(light ? app_theme::AppColors::sharePanel : app_theme::AppColors::panel); }
    [[nodiscard]] QColor text() const { return QColor::fromRgba(light ? app_theme::AppColors::lightText : app_theme::AppColors::textHighlight); }
    [[nodiscard]] QColor secondary() const { return QColor::fromRgba(light ? app_theme::AppColors::lightTextMuted : app_theme::AppColors::textSecondary); }
    /// A card's fill: light, darker under the pointer, darkest pressed.
    [[nodiscard]] QColor card(bool hovering, bool pressed) const
    {
        if (light) {
            return QColor::fromRgba(pressed ? app_theme::AppColors::lightIconBase : hovering ? app_theme::AppColors::lightCard : app_theme::AppColors::shareNearWhite);
        }
        return QColor::fromRgba(pressed ? app_theme::AppColors::bubble : hovering ? app_theme::AppColors::rule : app_theme::AppColors::raised);
    }
    [[nodiscard]] QColor shadow() const { return QColor::fromRgba(light ? app_theme::AppColors::lightShadow : app_theme::AppColors::inviteShadow); }
};

} // namespace zeph
