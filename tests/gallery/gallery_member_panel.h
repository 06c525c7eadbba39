#pragma once

#include <QString>

namespace gallery {

/// The area's member panel: the list with headings, placeholders, a playing member, the search
/// field with results and with none, and the header button shown and hidden.
bool memberPanelSheet(const QString &out);

} // namespace gallery
