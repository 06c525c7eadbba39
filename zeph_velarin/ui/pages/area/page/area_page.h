#pragma once

namespace zeph {

/// Makes the main window's area page this one.
void installAreaPage();

} // namespace zeph
