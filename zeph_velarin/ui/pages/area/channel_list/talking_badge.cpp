#include "ui/pages/area/channel_list/talking_badge.h"

#include "ui/pages/area/channel_list/channel_list_context.h"
#include "ui/pages/area/channel_list/own_colours_icon.h"
#include "ui/pages/area/channel_list/voice_detail_source.h"

#include <QHBoxLayout>

namespace zeph {

using namespace own_colours_icon;

namespace {

constexpr auto kTalkingIcon = "assets/vectors/area/talking.svg";

} // namespace

TalkingBadge::TalkingBadge(ChannelListContext *context, QString uid, QString channelId, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_uid(std::move(uid))
    , m_channelId(std::move(channelId))
{
    setObjectName(QStringLiteral("TalkingBadge"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 6, 0);
    row->setSpacing(0);
    m_icon = ownColoursIcon(QString::fromLatin1(kTalkingIcon), 11.5, this);
    row->addWidget(m_icon);
    connect(m_context->sources().detail, &VoiceDetailSource::talkChanged, this, &TalkingBadge::refresh);
    m_talking = !m_context->sources().detail->isTalk(m_uid, m_channelId);
    refresh();
}

void TalkingBadge::refresh()
{
    const bool talking = m_context->sources().detail->isTalk(m_uid, m_channelId);
    if (talking == m_talking) {
        return;
    }
    m_talking = talking;
    m_icon->setVisible(talking);
    layout()->setContentsMargins(0, 0, talking ? 6 : 0, 0);
    setFixedWidth(talking ? 11 + 6 : 0);
}

} // namespace zeph
