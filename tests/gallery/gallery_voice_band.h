#pragma once

#include <QString>

namespace gallery {

/// The voice channel band with 1, 5 and 12 members at two main window widths, the card kinds
/// (own, another member, sharing, unknown, with recent stickers) and stickers flying over a card.
bool voiceBandSheets(const QString &out);

} // namespace gallery
