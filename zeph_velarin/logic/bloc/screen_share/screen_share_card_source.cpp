#include "logic/bloc/screen_share/screen_share_card_source.h"

#include "logic/bloc/screen_share/screen_share_bloc.h"

namespace zeph {

ScreenShareCardSource::ScreenShareCardSource(ScreenShareBloc &bloc, QObject *parent)
    : QObject(parent)
    , m_bloc(&bloc)
{
    connect(&bloc, &bloc::BlocBase::stateChanged, this, &ScreenShareCardSource::changed);
}

bool ScreenShareCardSource::showsShareButton(const QString &channelId) const
{
    return m_bloc && !channelId.isEmpty() && m_bloc->state().channelId == channelId;
}

bool ScreenShareCardSource::isScreenSharing() const
{
    return m_bloc && m_bloc->isScreenSharing();
}

void ScreenShareCardSource::pressShareButton()
{
    if (m_bloc && !m_bloc->isClosed()) {
        m_bloc->add(ScreenShareButtonPressed{});
    }
}

void ScreenShareCardSource::stopSharing()
{
    if (m_bloc && !m_bloc->isClosed()) {
        m_bloc->add(ScreenShareBroadcasterStop{});
    }
}

} // namespace zeph
