#pragma once

#include "ui/pages/mixer/mixer_context.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/user_source.h"

#include <QPointer>

#include <functional>

namespace zeph {

class AreaVoiceMemberDataProvider;
class ImageSource;
class InternetCubit;
class MainBlocsProvider;
class UserSource;
class VoiceChannelDetailBloc;

/// What the floating voice window reads and calls; views copy it. Anything left empty turns
/// its part off (no members, no network state) rather than failing.
struct VoiceFloatingContext {
    VoiceFloatingContext(UserSource &users, ImageSource &images) : users(users), images(images) {}

    /// The voice session; its `isFloating` answers true for the floating page's icons.
    MixerContext mixer;
    QPointer<VoiceChannelDetailBloc> detail;
    QPointer<InternetCubit> internet;
    /// The live member lists the strip follows; without one it follows the detail's cards.
    AreaVoiceMemberDataProvider *voiceMembers = nullptr;
    /// The user records and pictures of the cells and the tooltip.
    UserSource &users;
    ImageSource &images;
    /// The signed-in user has a membership (animated avatars play).
    std::function<bool()> isVip;
    /// The close icon: the window service's minimise-or-exit unless given.
    std::function<void()> minimizeOrExit;
    /// The restore icon: back to the full window through the navigation holder unless given.
    std::function<void()> restore;
    /// The strip's test mode of 100 cells (the environment switch unless given).
    std::function<bool()> hundredCells;

    [[nodiscard]] bool vip() const { return isVip && isVip(); }
    [[nodiscard]] bool hundred() const;
    void closeWindow() const;
    void restoreWindow() const;
};

/// The floating page's context over the main window tree's holders and session, showing people
/// and pictures from `users` and `images`.
[[nodiscard]] VoiceFloatingContext voiceFloatingContextOf(MainBlocsProvider &provider, UserSource &users, ImageSource &images);

} // namespace zeph
