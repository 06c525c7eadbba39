#pragma once

#include <QString>

namespace ui {

/// The number with its 4th to 7th characters replaced by " •••• "; empty for an empty number.
[[nodiscard]] QString phoneMask(const QString &phone);

} // namespace ui
