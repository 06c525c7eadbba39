#pragma once

#include "data/data/session_context.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "logic/provider/voice_channel_detail_holder.h"

namespace zeph {

class MainHolderSlots;

/// The main window's voice channel detail: owns the `VoiceChannelDetailBloc`, sends its Init and
/// turns the tree's calls into its events.
class VoiceChannelDetailBlocHolder final : public VoiceChannelDetailHolder {
    Q_OBJECT

public:
    VoiceChannelDetailBlocHolder(QObject *parent, VoiceChannelDetailBloc::Services services);

    [[nodiscard]] VoiceChannelDetailBloc *bloc() { return m_bloc; }
    void start() override;
    void close() override;
    void switchChannelId(const QString &channelId, const QString &channelAreaId) override;
    void closeOrOpenPrompt(bool open) override;
    void switchToggle(bool show) override;
    [[nodiscard]] bool noMorePrompt() const override;

private:
    VoiceChannelDetailBloc *m_bloc;
};

/// The full holder behind the tree's voice detail row; null for stand-ins.
[[nodiscard]] VoiceChannelDetailBloc *voiceChannelDetailBlocOf(VoiceChannelDetailHolder *holder);

/// Fills the tree's voice detail row with a `VoiceChannelDetailBlocHolder` over the process's
/// session's providers and area events, the voice detail provider, the engine and the store;
/// the members' join and leave tones follow `notifications` (none without it).
void fillVoiceChannelDetailSlot(MainHolderSlots &holderSlots,
                                const SessionContext &session, VoiceChannelDetailProvider &detail,
                                NotificationDataProvider *notifications = nullptr);

} // namespace zeph
