#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace zeph {

class InteractionStickerSender;
class MainBlocsProvider;
class NotificationDataProvider;
class VoiceCardShareEvents;
class VoiceChannelDetailBloc;
class VoiceChannelDetailProvider;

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
};

/// What start-up hands every main window's voice band: the views other features put in, the share
/// events of a tree (empty: the band has none), the notification switches and the sender its
/// stickers are thrown through (none: no switches, no throws).
struct VoiceBandParts {
    VoiceDetailSlots places;
    std::function<VoiceCardShareEvents *(MainBlocsProvider &tree)> shareEvents;
    NotificationDataProvider *notifications = nullptr;
    std::shared_ptr<InteractionStickerSender> stickers;

    /// The application's switches, and stickers thrown through `detail`.
    void useServices(NotificationDataProvider &switches, VoiceChannelDetailProvider &detail);
};

} // namespace zeph
