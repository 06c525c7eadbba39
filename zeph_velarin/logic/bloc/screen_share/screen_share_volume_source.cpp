#include "logic/bloc/screen_share/screen_share_volume_source.h"

#include "logic/bloc/screen_share/screen_share_bloc.h"

#include <algorithm>
#include <cmath>

namespace zeph {

ScreenShareVolumeSource::ScreenShareVolumeSource(ScreenShareBloc &bloc, QObject *parent)
    : QObject(parent)
    , m_bloc(&bloc)
{
    connect(&bloc, &bloc::BlocBase::stateChanged, this, &ScreenShareVolumeSource::changed);
}

bool ScreenShareVolumeSource::mute() const
{
    return m_bloc && m_bloc->mute();
}

double ScreenShareVolumeSource::volume() const
{
    return m_bloc ? m_bloc->volume() : 0.0;
}

int ScreenShareVolumeSource::maxVolume() const
{
    return m_bloc ? m_bloc->maxVolume() : 200;
}

int ScreenShareVolumeSource::sliderPosition() const
{
    return m_bloc ? int(std::lround(m_bloc->currentRealVolume())) : 0;
}

void ScreenShareVolumeSource::setSliderPosition(int position)
{
    if (!m_bloc || m_bloc->isClosed()) {
        return;
    }
    const int max = maxVolume();
    m_bloc->add(ScreenShareVolumeStateUpdate{double(std::clamp(position, 0, max)) / max});
}

void ScreenShareVolumeSource::toggleMute()
{
    if (m_bloc && !m_bloc->isClosed()) {
        m_bloc->add(ScreenShareMuteStateUpdate{!m_bloc->mute()});
    }
}

} // namespace zeph
