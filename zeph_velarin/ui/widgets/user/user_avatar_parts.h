#pragma once

#include "app_theme/app_colors.h"

namespace zeph::user_avatar_parts {

// The ring colour the avatar's online dot and the avatar row's cells share.
inline constexpr QRgb kRing = app_theme::AppColors::window;

} // namespace zeph::user_avatar_parts
