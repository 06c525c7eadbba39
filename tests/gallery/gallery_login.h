#pragma once

#include <QString>

namespace gallery {

/// The login window's pages in their main states: sign-in pages with and without errors, the
/// mask, logging-in, ejected, lost network, cooling-off, phone binding and the password report.
bool loginSheets(const QString &out);

} // namespace gallery
