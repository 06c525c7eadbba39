#pragma once

#include <QString>

namespace gallery {

/// The stand-in web-view runner's pages at their window sizes: the captcha and the WeChat QR page
/// (with and without an address to scan).
bool webviewStandinSheet(const QString &out);

} // namespace gallery
