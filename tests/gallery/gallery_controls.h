#pragma once

#include <QString>

namespace gallery {

/// Context menus and the text-field menu.
bool menuSheet(const QString &out);
/// Selects, date and time fields, the tag select.
bool selectSheet(const QString &out);
/// The date and time pickers, open.
bool pickerSheet(const QString &out);
/// Radio bars, switches, sliders and the segmented picker.
bool valueControlSheet(const QString &out);

} // namespace gallery
