#pragma once

#include "data/data/voice/screen_share_data_provider.h"

#include <QString>

#include <optional>
#include <variant>

namespace zeph {

/// Asks for the formats and the stored volumes, and subscribes to the streams.
struct ScreenShareInit {};
/// Fetches the formats and the plan's end, and chooses the plan's defaults.
struct ScreenShareConfigUpdate {};
/// Loads the stored volumes and mutes.
struct ScreenShareLocalValueLoad {};
/// A share button: claims the trial and says so, or opens the picker.
struct ScreenShareButtonPressed {};
/// Lists the capture sources.
struct ScreenShareSourceListUpdate {};
/// The picker shows windows (true) or displays.
struct ScreenShareSourceIndexChange {
    bool isWindow = true;
};
struct ScreenShareUpdateCurrentSourceInfo {
    qint64 sourceId = -1;
};
/// Chooses a frame rate (true) or a dimension.
struct ScreenShareCurrentSelectedUpdate {
    bool isFrameRate = false;
    ScreenShareParam param;
};
/// Sets, or without a value turns over, sharing the whole system's sound with a display.
struct ScreenShareAllAudioInScreenModeStateUpdate {
    std::optional<bool> needShareAllAudio;
};
struct ScreenShareBroadcasterBegin {};
struct ScreenShareBroadcasterStop {};
/// The volume (0..1) of the side the user is on.
struct ScreenShareVolumeStateUpdate {
    double volume = 0.0;
};
struct ScreenShareMuteStateUpdate {
    bool mute = false;
};
struct ScreenShareFullScreenEnter {
    bool fullScreen = false;
};
/// The main window lost (true) or regained the focus.
struct ScreenShareFeedbackHiddenState {
    bool hidden = false;
};
/// Closes every share dialog and the share view.
struct ScreenShareOnClose {};
/// A voice channel entered, or left (`isExit`).
struct ScreenShareAreaOrChannelChanged {
    QString channelId;
    QString areaId;
    bool isExit = false;
};

using ScreenShareEvent = std::variant<ScreenShareInit, ScreenShareConfigUpdate, ScreenShareLocalValueLoad, ScreenShareButtonPressed,
                                      ScreenShareSourceListUpdate, ScreenShareSourceIndexChange, ScreenShareUpdateCurrentSourceInfo,
                                      ScreenShareCurrentSelectedUpdate, ScreenShareAllAudioInScreenModeStateUpdate,
                                      ScreenShareBroadcasterBegin, ScreenShareBroadcasterStop, ScreenShareVolumeStateUpdate,
                                      ScreenShareMuteStateUpdate, ScreenShareFullScreenEnter, ScreenShareFeedbackHiddenState,
                                      ScreenShareOnClose, ScreenShareAreaOrChannelChanged>;

} // namespace zeph
