#pragma once

#include <QWidget>

#include <functional>

namespace zeph {

class MainBlocsProvider;
class VoiceChannelDetailBloc;

/// The views other features put into the voice channel band. An empty builder leaves the place
/// empty: the band shows its cards, the own card no accompaniment button, the grid no robot.
struct VoiceDetailSlots {
    /// `tree`: the main window's holder tree the band belongs to (null outside one).
    using Build = std::function<QWidget *(QWidget *parent, VoiceChannelDetailBloc *detail, MainBlocsProvider *tree)>;
    /// Shown in place of the cards while a share is watched (cross-faded by the band).
    Build screenVideoPlayer;
    /// The own card's accompaniment button, in the card's mixer strip.
    Build accompanimentButton;
    /// The music robot's card, placed in the grid while the channel's song is on.
    Build robotCard;

    [[nodiscard]] static VoiceDetailSlots &installed();
};

} // namespace zeph
