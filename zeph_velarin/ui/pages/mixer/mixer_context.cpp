#include "ui/pages/mixer/mixer_context.h"

#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"

#include <QDateTime>

namespace zeph {

bool MixerContext::floating() const
{
    return isFloating ? isFloating() : NavService::instance().isVoiceFloatingWindow();
}

qint64 MixerContext::nowMs() const { return now ? now() : QDateTime::currentMSecsSinceEpoch(); }

const MixerState &MixerContext::state() const
{
    static const MixerState none;
    return mixer ? mixer->state() : none;
}

void MixerContext::send(MixerEvent event) const
{
    if (mixer && !mixer->isClosed()) {
        mixer->add(std::move(event));
    }
}

void MixerContext::navigate(const QString &route) const
{
    if (nav && !nav->isClosed()) {
        nav->add(NavChanged{route});
    }
}

void MixerContext::enterArea(const QString &areaId) const
{
    if (myAreas && !myAreas->isClosed()) {
        myAreas->add(MyAreasEnterAndJoinArea{areaId});
    }
}

} // namespace zeph
