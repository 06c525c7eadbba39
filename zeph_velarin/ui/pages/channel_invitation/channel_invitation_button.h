#pragma once

#include "data/data/area/invitation_channel_provider.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {
class BoxedText;
} // namespace ui

namespace zeph {

class ChannelInvitationBloc;
class NavBloc;

/// "进入": enters the invited channel unless a settings page holds unsaved changes, then closes
/// the dialog. Nothing for an expired invitation.
class ChannelInvitationButton final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("进入");
    ChannelInvitationButton(const ChannelInvitationDetailModel &detail, ChannelInvitationBloc *invitations,
                            std::function<NavBloc *()> nav, QWidget *parent = nullptr);
    /// The tap's work (also what a click runs).
    void press();
    [[nodiscard]] ui::BoxedText *button() const { return m_button; }

private:
    QPointer<ChannelInvitationBloc> m_invitations;
    std::function<NavBloc *()> m_nav;
    ui::BoxedText *m_button = nullptr;
};

} // namespace zeph
