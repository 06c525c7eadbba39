#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc_holder.h"

#include "logic/provider/main_holder_slots.h"
#include "service/account/auth_data_provider.h"

namespace zeph {

VoiceChannelDetailBlocHolder::VoiceChannelDetailBlocHolder(QObject *parent, VoiceChannelDetailBloc::Services services)
    : VoiceChannelDetailHolder(parent)
    , m_bloc(new VoiceChannelDetailBloc(std::move(services), this))
{
}

void VoiceChannelDetailBlocHolder::start() { m_bloc->add(VoiceChannelDetailInit{}); }

void VoiceChannelDetailBlocHolder::close() { m_bloc->close(); }

void VoiceChannelDetailBlocHolder::switchChannelId(const QString &channelId, const QString &channelAreaId)
{
    if (!m_bloc->isClosed()) {
        m_bloc->add(VoiceChannelDetailSwitchChannelId{channelId, channelAreaId});
    }
}

void VoiceChannelDetailBlocHolder::closeOrOpenPrompt(bool open)
{
    if (!m_bloc->isClosed()) {
        m_bloc->add(VoiceChannelDetailCloseOrOpenPrompt{open});
    }
}

void VoiceChannelDetailBlocHolder::switchToggle(bool show)
{
    if (!m_bloc->isClosed()) {
        m_bloc->add(VoiceChannelDetailSwitchToggle{show});
    }
}

bool VoiceChannelDetailBlocHolder::noMorePrompt() const { return m_bloc->state().noMorePrompt; }

VoiceChannelDetailBloc *voiceChannelDetailBlocOf(VoiceChannelDetailHolder *holder)
{
    auto *full = qobject_cast<VoiceChannelDetailBlocHolder *>(holder);
    return full != nullptr ? full->bloc() : nullptr;
}

void fillVoiceChannelDetailSlot(MainHolderSlots &holderSlots,
                                const SessionContext &session, VoiceChannelDetailProvider &detail,
                                NotificationDataProvider *notifications)
{
    holderSlots.fill(MainHolderRow::voiceChannelDetail, [session, &detail, notifications](QObject *parent, const QString &) -> MainHolder * {
        VoiceChannelDetailBloc::Services services;
        services.detailProvider = &detail;
        services.music = &session.musicRobots();
        services.voiceMembers = &session.voiceMembers();
        services.repository = &session.repository();
        services.users = &session.users();
        services.notifications = notifications;
        services.myUid = [identity = &session.identity()] { return identity->uid(); };
        return new VoiceChannelDetailBlocHolder(parent, std::move(services));
    });
}

} // namespace zeph
