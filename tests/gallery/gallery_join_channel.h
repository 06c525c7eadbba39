#pragma once

#include <QString>

namespace gallery {

/// The voice channel's password dialog (empty, typed, refused) and the channel copy, channel
/// deletion and group deletion dialogs.
bool joinChannelSheet(const QString &out);
/// The lottery dialog empty and filled in.
bool lotterySheet(const QString &out);

} // namespace gallery
