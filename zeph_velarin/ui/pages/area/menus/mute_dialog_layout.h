#pragma once

namespace zeph {

/// The sizes of one mute dialog's duration bar and the gaps between its parts.
struct MuteDialogLayout {
    int barWidth = 318;
    int thumbHeight = 36;
    int gapQuestion = 14;
    int gapLabel = 14;
    int gapBar = 14;
    int gapButtons = 21;
};

} // namespace zeph
