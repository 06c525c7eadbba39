#pragma once

#include "data/data/area/invitation_channel_provider.h"

#include <QWidget>

#include <functional>

namespace zeph {

class ChannelInvitationBloc;
class ChannelInvitationButton;
class ImageSource;
class NavBloc;

/// The received-invitation dialog's body; it shows the details it was made with.
class ChannelInvitation final : public QWidget {
    Q_OBJECT
public:
    /// `images`: where the area's picture comes from.
    ChannelInvitation(const ChannelInvitationDetailModel &detail, ChannelInvitationBloc *invitations,
                      std::function<NavBloc *()> nav, ImageSource &images, QWidget *parent = nullptr);
    /// Null for an expired invitation.
    [[nodiscard]] ChannelInvitationButton *enterButton() const { return m_button; }

private:
    ChannelInvitationButton *m_button = nullptr;
};

} // namespace zeph
