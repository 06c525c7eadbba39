#include "ui/pages/area/channel_list/member_badge.h"

#include "service/account/auth_data_provider.h"
#include "ui/pages/area/channel_list/channel_list_context.h"
#include "ui/pages/area/channel_list/talking_badge.h"
#include "ui/pages/area/channel_list/own_colours_icon.h"
#include "ui/pages/area/channel_list/voice_detail_source.h"

#include <QHBoxLayout>

namespace zeph {

using namespace own_colours_icon;

namespace {

constexpr auto kSharingIcon = "assets/vectors/screen_share/screen_sharing.svg";
constexpr auto kMutedIcon = "assets/vectors/muted.svg";

} // namespace

MemberBadge::MemberBadge(ChannelListContext *context, QString uid, QString channelId, bool sharing, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_uid(std::move(uid))
    , m_channelId(std::move(channelId))
    , m_sharing(sharing)
{
    setObjectName(QStringLiteral("MemberBadge"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    VoiceDetailSource *detail = m_context->sources().detail;
    connect(detail, &VoiceDetailSource::microphoneChanged, this, &MemberBadge::refresh);
    connect(detail, &VoiceDetailSource::mutedChanged, this, &MemberBadge::refresh);
    refresh();
}

void MemberBadge::setSharing(bool sharing)
{
    if (m_sharing != sharing) {
        m_sharing = sharing;
        refresh();
    }
}

void MemberBadge::refresh()
{
    VoiceDetailSource *detail = m_context->sources().detail;
    Shows shows = Shows::talking;
    if (m_sharing) {
        shows = Shows::sharing;
    } else if (m_context->session().identity().isCurrentUid(m_uid)) {
        shows = detail->microphoneEnabled() ? Shows::talking : Shows::muted;
    } else {
        shows = detail->isMuted(m_uid, m_channelId) ? Shows::muted : Shows::talking;
    }
    m_shows = shows;
    if (m_built == shows) {
        return; // rebuilt only when what it shows changes
    }
    m_built = shows;
    delete m_content;
    switch (shows) {
    case Shows::sharing: m_content = ownColoursIcon(QString::fromLatin1(kSharingIcon), 11.5, this); break;
    case Shows::muted: m_content = ownColoursIcon(QString::fromLatin1(kMutedIcon), 11.5, this); break;
    case Shows::talking: m_content = new TalkingBadge(m_context, m_uid, m_channelId, this); break;
    }
    layout()->addWidget(m_content);
}

} // namespace zeph
