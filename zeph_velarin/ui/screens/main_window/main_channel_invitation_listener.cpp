#include "ui/screens/main_window/main_channel_invitation_listener.h"

#include "logic/mixin/safe_pop.h"
#include "logic/provider/channel_invitation_holder.h"
#include "uikit/dialogs/dialog_presenters.h"

#include <QVBoxLayout>

namespace zeph {

MainChannelInvitationListener::MainChannelInvitationListener(QWidget *child, ChannelInvitationHolder *invitations,
                                                             std::function<bool()> signedIn, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_signedIn(std::move(signedIn))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child) {
        layout->addWidget(child);
    }
    if (invitations == nullptr) {
        return;
    }
    QPointer<ChannelInvitationHolder> holder(invitations);
    connect(invitations, &ChannelInvitationHolder::invitationToDeal, this,
            [this, holder](const ChannelInvitationDetail &detail) {
                if (!holder || !m_signedIn()) {
                    return;
                }
                safePop(this);
                QWidget *dialog = holder->buildInvitationDialog(detail);
                auto shown = ui::showBasicDialog(this, [dialog](ui::DialogRoute &) { return dialog; }); // started, not awaited
            });
}

} // namespace zeph
