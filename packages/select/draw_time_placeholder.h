#pragma once

#include <QString>

namespace select_ui {

/// The placeholder of both fields.
inline const QString kDrawTimePlaceholder = QStringLiteral("请选择开奖时间");

} // namespace select_ui
