#pragma once

#include "logic/provider/main_holder.h"

#include <QString>

class QWidget;

namespace zeph {

/// The channel invitation to deal with, as the invitation dialog shows it.
struct ChannelInvitationDetail {
    QString status;
    QString areaId;
    QString areaName;
    QString areaAvatar;
    QString channelId;
    QString channelName;
    QString channelType;
    QString inviter;
    friend bool operator==(const ChannelInvitationDetail &, const ChannelInvitationDetail &) = default;
};

class ChannelInvitationHolder : public MainHolder {
    Q_OBJECT

public:
    using MainHolder::MainHolder;
    /// The invitation dialog's content for `detail`.
    [[nodiscard]] virtual QWidget *buildInvitationDialog(const ChannelInvitationDetail &detail) = 0;

Q_SIGNALS:
    /// The user pressed "enter" on an invitation (each press a new signal).
    void enterChannelPressed(const QString &areaId);
    /// An invitation has to be dealt with (each a new signal).
    void invitationToDeal(const zeph::ChannelInvitationDetail &detail);
};

} // namespace zeph
