#pragma once

#include <QString>

namespace gallery {

/// The voice strip in its states (out of a channel, the three connection shades, microphone
/// off, push-to-talk while talking, a ban), its volume and reason popups, the setting panel in
/// both forms and the per-person volume controls.
bool mixerSheets(const QString &out);

} // namespace gallery
