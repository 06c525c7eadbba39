#pragma once

namespace ui {

/// How a picture is fitted into its box.
enum class BoxFit { none, fill, contain, cover, scaleDown };

} // namespace ui
