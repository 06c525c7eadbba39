#pragma once

#include <QString>

namespace gallery {

/// The mention list for "@" (everyone row) and for "@ab", a row selected.
bool mentionListSheet(const QString &out);
/// The emoji tab with and without recent emojis, and the reaction picker's emoji-only panel.
bool emojiPanelSheet(const QString &out);
/// The sticker tab empty, filled, and in remove mode.
bool stickerTabSheet(const QString &out);

} // namespace gallery
