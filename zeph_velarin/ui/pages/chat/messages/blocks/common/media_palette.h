#pragma once

#include "app_theme/app_colors.h"

#include <QtGlobal>

namespace zeph::media_palette {

using app_theme::AppColors;

/// The grey behind a picture that is not there yet.
inline constexpr QRgb pictureBackground = AppColors::panel;
/// The dimming over a picture in transfer.
inline constexpr QRgb pictureMask = AppColors::scrim;
inline constexpr QRgb errorBar = AppColors::error;
inline constexpr QRgb cardIconTint = AppColors::textSecondary;
inline constexpr QRgb buttonIcon = AppColors::textStandard;
inline constexpr QRgb buttonIconHover = AppColors::textBright;
/// The invitation card: border, shadow, radial fill from the centre out, detail panel.
inline constexpr QRgb inviteBorder = AppColors::rule;
inline constexpr QRgb inviteShadow = AppColors::inviteShadow;
inline constexpr QRgb inviteFillCentre = AppColors::cardInset;
inline constexpr QRgb inviteFillEdge = AppColors::window;
inline constexpr QRgb invitePanel = AppColors::invitePanel;
/// The zooming viewer's label plate and its text, the zoom buttons.
inline constexpr QRgb viewerPlate = AppColors::viewerPlate;
inline constexpr QRgb viewerLabel = AppColors::textStandard;
inline constexpr QRgb viewerButton = AppColors::textHighlight;

} // namespace zeph::media_palette
