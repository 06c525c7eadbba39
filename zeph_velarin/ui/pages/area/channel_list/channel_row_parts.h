#pragma once

#include "data/models/channel.h"

namespace zeph::channel_row_parts {

// The row sizes and channel kinds the channel and group rows share.

inline constexpr int kRowHeight = 38;
inline constexpr int kIconMargin = 3; // room for the dot and its ring outside the icon box

inline bool isVoiceKind(ChannelTypeDetail kind)
{
    return kind == ChannelTypeDetail::voiceChannel || kind == ChannelTypeDetail::privacyVoiceChannel;
}

inline bool isTextKind(ChannelTypeDetail kind)
{
    return kind == ChannelTypeDetail::textChannel || kind == ChannelTypeDetail::privacyTextChannel;
}

} // namespace zeph::channel_row_parts
