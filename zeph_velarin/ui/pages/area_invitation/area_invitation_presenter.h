#pragma once

#include "ui/pages/area_invitation/invitation_services.h"
#include "ui/pages/channel_invitation/channel_invitation_entry.h"

#include <functional>

namespace ui {
class DialogRoute;
}

namespace zeph {

class MainBlocsProvider;

/// Opens the invite-others dialog from every invite control: asks the invitation holder for a
/// fresh token (which also starts a new list of invited users) and shows the dialog over the
/// window of `context`.
class AreaInvitationPresenter final : public InvitationPresenter {
public:
    /// `services`: the dialog's services for the window of a view; by default from the window's
    /// holder tree and its session.
    using ServicesOf = std::function<InvitationServices(QWidget *context)>;

    explicit AreaInvitationPresenter(ServicesOf servicesOf = {});

    void showInvitation(QWidget *context, const AreaDetail &area, const ChannelInviteDetail &detail) override;
    /// Shows the content `build` makes in the dialog frame (350 wide, light); the route closes
    /// when the dialog does (null when none could open).
    static ui::DialogRoute *showInvitationDialog(QWidget *context,
                                                 const std::function<QWidget *(ui::DialogRoute &route)> &build);

    /// The services of the window tree above `context` (empty parts where it has no holder).
    [[nodiscard]] static InvitationServices servicesOfTree(QWidget *context);

    /// The route of the dialog opened last (null once closed).
    [[nodiscard]] ui::DialogRoute *lastRoute() const;

private:
    ServicesOf m_servicesOf;
    QPointer<ui::DialogRoute> m_last;
};

/// Installs the presenter in every place that opens the dialog: the invite controls, the area
/// welcome card's "创建邀请" and the area menus (which go through the presenter).
void installAreaInvitation();

} // namespace zeph
