#pragma once

#include "data/models/channel.h"
#include "ui/pages/area_invitation/invitation_link_widget.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

namespace zeph {

/// Asks for the invitation link of the area (and channel) and shows it with its copy button;
/// nothing while the answer is pending or when no link could be made.
class InviteLinkBuilder final : public QWidget {
    Q_OBJECT
public:
    InviteLinkBuilder(ChannelInviteDetail detail, std::function<QCoro::Task<QString>(QString, QString)> generate,
                      std::function<bool(const QString &)> copy, QWidget *parent = nullptr);

    /// The link box; null while pending or without a link.
    [[nodiscard]] InvitationLinkWidget *linkWidget() const { return m_widget; }
    [[nodiscard]] bool answered() const { return m_answered; }

Q_SIGNALS:
    void linkAnswered();

private:
    QPointer<InvitationLinkWidget> m_widget;
    bool m_answered = false;
};

} // namespace zeph
