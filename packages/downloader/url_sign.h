#pragma once

#include <QString>

namespace downloader {

/// The URL without its "sign" query parameter; other parameters keep their order. A URL
/// left with an empty query loses its "?". Texts without a "sign" parameter come back as given.
[[nodiscard]] QString removeSign(const QString &url);

} // namespace downloader
