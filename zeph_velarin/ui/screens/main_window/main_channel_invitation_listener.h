#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class ChannelInvitationHolder;

/// Around the whole main window: when an invitation has to be dealt with and the user is signed
/// in, closes the top dialog and shows the channel invitation dialog. Without the invitation
/// holder it only holds its child.
class MainChannelInvitationListener final : public QWidget {
    Q_OBJECT

public:
    /// `signedIn` tells whether the session is signed in (a signed-in user is known).
    MainChannelInvitationListener(QWidget *child, ChannelInvitationHolder *invitations, std::function<bool()> signedIn,
                                  QWidget *parent = nullptr);

    [[nodiscard]] QWidget *child() const { return m_child; }

private:
    QPointer<QWidget> m_child;
    std::function<bool()> m_signedIn;
};

} // namespace zeph
