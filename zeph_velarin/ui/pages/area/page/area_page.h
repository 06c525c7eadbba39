#pragma once

namespace zeph {

struct SendBarExtras;

/// Makes the main window's area page this one; its send bars and timelines take `extras`.
void installAreaPage(const SendBarExtras &extras);

} // namespace zeph
