#include "logic/bloc/mixer/mixer_bloc_holder.h"

#include "logic/provider/main_holder_slots.h"

namespace zeph {

MixerBlocHolder::MixerBlocHolder(QObject *parent, const SessionContext &session, MixerBloc::Services services)
    : MixerHolder(parent)
    , m_bloc(new MixerBloc(session, std::move(services), this))
    , m_view(viewOf(m_bloc->state()))
{
    connect(m_bloc, &bloc::BlocBase::stateChanged, this, [this] {
        MixerView next = viewOf(m_bloc->state());
        if (next == m_view) {
            return;
        }
        m_view = std::move(next);
        Q_EMIT viewChanged(m_view);
    });
}

MixerView MixerBlocHolder::viewOf(const MixerState &state)
{
    return MixerView{state.channelId, state.channelAreaId, state.showVoiceChannelDetailSetting};
}

MixerView MixerBlocHolder::view() const { return m_view; }

void MixerBlocHolder::start() { m_bloc->add(MixerInitialize{}); }

void MixerBlocHolder::close() { m_bloc->close(); }

void MixerBlocHolder::showVoiceChannelDetailChanged(bool show, bool syncVoiceSettings)
{
    if (!m_bloc->isClosed()) {
        m_bloc->add(MixerShowVoiceChannelDetailChanged{show, syncVoiceSettings});
    }
}

void MixerBlocHolder::stopMicTester()
{
    if (!m_bloc->isClosed()) {
        m_bloc->add(StopMicTester{});
    }
}

void MixerBlocHolder::exitVoice(const QString &reason)
{
    if (!m_bloc->isClosed()) {
        m_bloc->add(MixerChannelExit{true, reason});
    }
}

void MixerBlocHolder::fetchMuteDuration(const QString &areaId)
{
    if (!m_bloc->isClosed()) {
        m_bloc->add(MixerMuteDurationFetching{areaId});
    }
}

void fillMixerSlot(MainHolderSlots &holderSlots, const SessionContext &session, NotificationDataProvider &notifications,
                   HotkeySettingDataProvider &hotkeySettings)
{
    holderSlots.fill(MainHolderRow::mixer,
                                      [session, &notifications, &hotkeySettings](QObject *parent, const QString &) -> MainHolder * {
                                          MixerBloc::Services services;
                                          services.notifications = &notifications;
                                          services.hotkeySettings = &hotkeySettings;
                                          return new MixerBlocHolder(parent, session, std::move(services));
                                      });
}

} // namespace zeph
