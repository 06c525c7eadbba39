#include "gallery_invitation.h"

#include "gallery_sheet.h"
#include "ui/pages/channel_invitation/channel_invitation.h"
#include "ui/pages/channel_invitation/channel_invitation_badge.h"

#include <QVBoxLayout>

namespace gallery {

namespace {

QWidget *onDialogGround(QWidget *dialog)
{
    // The basic dialog's light ground under the body.
    auto *ground = new QWidget;
    ground->setAutoFillBackground(true);
    QPalette palette = ground->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(0xFFEDEDED));
    ground->setPalette(palette);
    auto *layout = new QVBoxLayout(ground);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dialog);
    return ground;
}

zeph::ChannelInvitationDetailModel detail(const QString &status, const QString &type, const QString &channel)
{
    return {status, QStringLiteral("10002"), QStringLiteral("a1"), QStringLiteral("设计小组的域名字很长很长很长很长很长"),
            QString(), QStringLiteral("c1"), channel, type};
}

} // namespace

bool invitationSheet(const QString &out)
{
    GallerySheet sheet(QStringLiteral("Channel invitation"), {QStringLiteral("dialog"), QStringLiteral("dialog")});
    const auto make = [](const zeph::ChannelInvitationDetailModel &d) {
        return onDialogGround(new zeph::ChannelInvitation(d, nullptr, {}, gallery::appViews().images));
    };
    sheet.addRow(QStringLiteral("text / voice"),
                 {{make(detail("INVITE_NORMAL", "TEXT", "综合讨论")), Drive::none},
                  {make(detail("INVITE_NORMAL", "VOICE", "开黑语音室")), Drive::none}});
    sheet.addRow(QStringLiteral("expired / unknown type"),
                 {{make(detail("INVITE_EXPIRE", "", "")), Drive::none},
                  {make(detail("INVITE_NORMAL", "FORUM", "一个很长很长很长很长很长很长很长的频道名字")), Drive::none}});
    sheet.addRow(QStringLiteral("row control"), {{new zeph::ChannelInvitationBadge([] {}), Drive::none},
                                                 {new zeph::ChannelInvitationBadge([] {}), Drive::hover}});
    return sheet.save(out, QStringLiteral("channel_invitation"));
}

} // namespace gallery
