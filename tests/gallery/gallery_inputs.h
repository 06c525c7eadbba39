#pragma once

#include <QString>

namespace gallery {

/// Text inputs, password, phone and code inputs, search bars, marquee.
bool inputSheet(const QString &out);
/// The confirm dialog, the network-lost mask and the bottom buttons, shown over a window.
bool dialogSheet(const QString &out);
/// The window app bar, the settings frame and the voice detail toggle.
bool appBarSheet(const QString &out);

} // namespace gallery
