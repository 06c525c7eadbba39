#include "ui/pages/area/voice_channel_detail/robot/robot_card_context.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"

namespace zeph {

AreaBloc *RobotCardContext::areaBloc() const
{
    if (area) {
        return area();
    }
    if (!detail || detail->state().areaId.isEmpty()) {
        return nullptr;
    }
    const AreaBlocCache::AreaBlocPtr cached = AreaBlocCache::instance().find(detail->state().areaId);
    return dynamic_cast<AreaBloc *>(cached.get());
}

void RobotCardContext::sendVolume(const AreaUserVolumeChange &change) const
{
    AreaBloc *target = areaBloc();
    if (target != nullptr && !target->isClosed()) {
        target->add(change);
    }
}

} // namespace zeph
