#pragma once

#include <QString>

namespace gallery {

/// The create-channel dialog (text, voice, the vendor title, the disabled button) and the
/// category dialog in both modes.
bool createChannelSheet(const QString &out);

} // namespace gallery
