#pragma once

#include "data/models/channel.h"

namespace zeph {

/// The row's data, compared to decide whether a new area state touches the row.
struct ChannelRowInputs {
    Channel channel;
    bool selected = false;
    QString groupId;
    QString areaId;
    bool isLastChildOfGroup = false;
    bool isLastTextChannel = false;
    bool voiceChannelForcedExpanded = false;
    /// The mention count is shown only for channels the user may enter.
    bool accessible = true;
    friend bool operator==(const ChannelRowInputs &, const ChannelRowInputs &) = default;
};

} // namespace zeph
