#pragma once

#include "data/models/user.h"
#include "ui/pages/area/voice_channel_detail/voice_detail_slots.h"
#include "ui/pages/mixer/mixer_context.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/user_source.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace zeph {

class AreaBloc;
class InteractionStickerSender;
class MainBlocsProvider;
class MixerHolder;
class NotificationDataProvider;
class UserVoiceProvider;
class UserSource;
class VoiceChannelDetailBloc;

/// What the screen-share holder tells the band and takes from its cards. Until one is given the
/// cards show the members' share flags from the card list and the own start button says why it
/// does nothing.
class VoiceCardShareEvents {
public:
    virtual ~VoiceCardShareEvents() = default;
    /// I share my screen now.
    [[nodiscard]] virtual bool isScreenSharing() const = 0;
    /// The member whose share is watched ("" for none).
    [[nodiscard]] virtual QString watchedUid() const = 0;
    [[nodiscard]] virtual bool isFullScreen() const = 0;
    virtual void leaveFullScreen() = 0;
    /// The own card's start button (`anchor`: where the picker and purchase dialogs attach).
    virtual void startRequested(QWidget *anchor) = 0;
    virtual void stopRequested() = 0;
};

/// Everything the band's views read, handed down from the band to every card.
struct VoiceBandContext {
    VoiceBandContext(UserSource &users, ImageSource &images) : users(users), images(images) {}

    /// The main window's holder tree the band belongs to, handed to the views in `places`.
    QPointer<MainBlocsProvider> tree;
    QPointer<VoiceChannelDetailBloc> detail;
    MixerContext mixer;
    QPointer<MixerHolder> mixerHolder;
    /// The signed-in uid.
    std::function<QString()> myUid;
    /// The area holder on screen and that of the voice channel's area (null when not open).
    std::function<AreaBloc *()> shownArea;
    std::function<AreaBloc *()> voiceArea;
    /// Opens the member menu for a card at a global position (null: no menu).
    std::function<void(QWidget *host, QPoint globalPos, const User &member, int level)> avatarMenu;
    /// The main window's width (the grid's column rule reads it, not its own width).
    std::function<int()> windowWidth;
    /// Where the cards get people and pictures.
    UserSource &users;
    ImageSource &images;
    /// Per-person volumes (the cards' speaker icons; none: no icon) and the interaction sound switch
    /// with the notification volume (none: stickers fly silently).
    UserVoiceProvider *userVoices = nullptr;
    NotificationDataProvider *notifications = nullptr;
    std::shared_ptr<InteractionStickerSender> stickers;
    VoiceCardShareEvents *share = nullptr;
    VoiceDetailSlots places;

    [[nodiscard]] QString me() const;
};

/// Shared by the band and its cards, so a card going after the band still reads a live context.
using VoiceBandContextPtr = std::shared_ptr<const VoiceBandContext>;

} // namespace zeph
