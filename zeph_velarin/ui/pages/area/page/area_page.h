#pragma once

namespace zeph {

class MainWindowPages;

/// Makes the main window's area page this one.
void installAreaPage(MainWindowPages &pages);

} // namespace zeph
