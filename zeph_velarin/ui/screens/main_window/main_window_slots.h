#pragma once

#include <QWidget>

#include <functional>

namespace zeph {

/// The views other parts of the application put into the main window. An empty builder leaves
/// its place empty.
struct MainWindowSlots {
    using Build = std::function<QWidget *()>;
    Build navBar;
    Build pageView;
    Build navBanner;
    Build mixer;
    /// Shown while the route is an area's page.
    Build voiceChannelDetail;
    Build promptDialog;
    Build invitationRewards;
    /// The app bar's invitation rewards button.
    Build invitationRewardsButton;
    /// Wraps the whole frame (listens for channel invitations); none leaves the frame as is.
    std::function<QWidget *(QWidget *child)> invitationListener;
    /// The floating voice window; none gives the stand-in with a way back.
    Build floatingVoiceWindow;
    /// The app bar's voice detail toggle; none leaves it out.
    Build voiceDetailToggle;
};

} // namespace zeph
