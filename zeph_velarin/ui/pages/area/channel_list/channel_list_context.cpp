#include "ui/pages/area/channel_list/channel_list_context.h"

#include "logic/bloc/area/area_bloc.h"

namespace zeph {

ChannelListContext::ChannelListContext(AreaBloc *bloc, ChannelListSources sources, QObject *parent)
    : QObject(parent)
    , m_bloc(bloc)
    , m_session(bloc->session())
    , m_sources(sources.withDefaults(m_session, *users, this))
{
}

QString ChannelListContext::areaId() const
{
    return m_bloc ? m_bloc->areaId() : QString();
}

void ChannelListContext::send(AreaEvent event)
{
    if (m_bloc && !m_bloc->isClosed()) {
        m_bloc->add(std::move(event));
    }
}

bool ChannelListContext::canManageChannel() const
{
    return m_bloc && m_bloc->state().canManageChannel();
}

bool ChannelListContext::canManageGroup() const
{
    return m_bloc && m_bloc->state().canManageGroup();
}

bool ChannelListContext::canMoveMember(int memberLevel) const
{
    return m_bloc && m_bloc->state().canMoveUseSync(memberLevel);
}

} // namespace zeph
