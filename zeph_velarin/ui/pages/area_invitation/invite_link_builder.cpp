#include "ui/pages/area_invitation/invite_link_builder.h"

#include "ui/pages/area_invitation/invitation_link_widget.h"

#include <QVBoxLayout>

namespace zeph {

InviteLinkBuilder::InviteLinkBuilder(ChannelInviteDetail detail,
                                     std::function<QCoro::Task<QString>(QString, QString)> generate,
                                     std::function<bool(const QString &)> copy, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("inviteLinkBuilder"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    hide();
    if (!generate) {
        m_answered = true;
        return;
    }
    QCoro::connect(generate(detail.areaId, detail.channelId), this, [this, copy](const QString &link) {
        m_answered = true;
        if (!link.isEmpty()) {
            m_widget = new InvitationLinkWidget(link, copy, this);
            this->layout()->addWidget(m_widget);
            show();
        }
        Q_EMIT linkAnswered();
    });
}

} // namespace zeph
