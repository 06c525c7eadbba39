#pragma once

#include <QString>

namespace gallery {

/// Media rows of every kind in each attachment state (absent, downloading, ready, uploading while
/// sending, failed ready, failed missing); invitation cards; both image viewer designs.
bool mediaSheets(const QString &out);

} // namespace gallery
