#include "logic/bloc/screen_share/screen_share_sharing_flag.h"

#include "logic/bloc/screen_share/screen_share_bloc.h"

namespace zeph {

ScreenShareSharingFlag::ScreenShareSharingFlag(ScreenShareBloc &bloc, QObject *parent)
    : QObject(parent)
    , m_bloc(&bloc)
{
    connect(&bloc, &bloc::BlocBase::stateChanged, this, &ScreenShareSharingFlag::changed);
}

bool ScreenShareSharingFlag::isScreenSharing() const
{
    return m_bloc && m_bloc->isScreenSharing();
}

} // namespace zeph
