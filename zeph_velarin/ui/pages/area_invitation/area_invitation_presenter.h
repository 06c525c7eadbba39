#pragma once

#include "ui/pages/area_invitation/invitation_services.h"
#include "ui/pages/channel_invitation/channel_invitation_entry.h"
#include "ui/pages/channel_invitation/channel_invitation_main_holder.h"

#include <functional>

namespace ui {
class DialogRoute;
}

namespace zeph {

class MainBlocsProvider;

/// Opens the invite-others dialog from every invite control of one window: asks the invitation
/// holder for a fresh token (which also starts a new list of invited users) and shows the dialog
/// over the window of `context`.
class AreaInvitationPresenter final : public InvitationPresenter {
public:
    /// The dialog's services of the window, read at each opening.
    using Services = std::function<InvitationServices()>;

    explicit AreaInvitationPresenter(Services services);

    void showInvitation(QWidget *context, const AreaDetail &area, const ChannelInviteDetail &detail) override;
    /// Shows the content `build` makes in the dialog frame (350 wide, light); the route closes
    /// when the dialog does (null when none could open).
    static ui::DialogRoute *showInvitationDialog(QWidget *context,
                                                 const std::function<QWidget *(ui::DialogRoute &route)> &build);

    /// The services of `tree`'s window (empty parts where it has no holder; only the copy
    /// without a tree).
    [[nodiscard]] static InvitationServices servicesOfTree(MainBlocsProvider *tree);

    /// The route of the dialog opened last (null once closed).
    [[nodiscard]] ui::DialogRoute *lastRoute() const;

private:
    Services m_services;
    QPointer<ui::DialogRoute> m_last;
};

/// The presenter each main window's invitation holder keeps for the invite controls and the
/// area menus of its window.
[[nodiscard]] ChannelInvitationMainHolder::MakePresenter areaInvitationPresenters();

} // namespace zeph
