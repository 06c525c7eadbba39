#pragma once

#include <QString>

namespace gallery {

/// The send bar: an area channel in text, music and chat mode (with the music-bot hint), a
/// direct chat, the restricted notices, a tag chip and an add-on menu row.
bool sendBarSheet(const QString &out);
/// The file confirmation for an image, a video, an audio file and a long-named file, and the
/// oversize dialog.
bool sendFileConfirmSheet(const QString &out);

} // namespace gallery
