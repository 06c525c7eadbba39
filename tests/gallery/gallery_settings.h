#pragma once

#include <QString>

namespace gallery {

/// The settings window on each of its pages, the system page, the change log and the
/// "更新已完成" dialog.
bool settingsSheets(const QString &out);

} // namespace gallery
