#include "ui/pages/area/voice_channel_detail/holder_voice_detail_source.h"

#include "logic/bloc/mixer/mixer_bloc.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc_holder.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "logic/provider/mixer_holder.h"
#include "logic/provider/voice_channel_detail_holder.h"

namespace zeph {

HolderVoiceDetailSource::HolderVoiceDetailSource(VoiceChannelDetailBloc *detail, MixerBloc *mixer, QObject *parent)
    : VoiceDetailSource(parent)
    , m_detail(detail)
    , m_mixer(mixer)
{
    if (detail != nullptr) {
        m_talk = detail->state().membersTalk;
        m_muted = detail->state().membersMuted;
        m_channelId = detail->state().channelId;
        connect(detail, &bloc::BlocBase::stateChanged, this, [this] {
            const VoiceChannelDetailState &s = m_detail->state();
            const bool channel = s.channelId != m_channelId;
            m_channelId = s.channelId;
            if (channel || s.membersTalk != m_talk) {
                m_talk = s.membersTalk;
                Q_EMIT talkChanged();
            }
            if (channel || s.membersMuted != m_muted) {
                m_muted = s.membersMuted;
                Q_EMIT mutedChanged();
            }
        });
    }
    if (mixer != nullptr) {
        m_microphone = mixer->state().microphoneEnabled;
        connect(mixer, &bloc::BlocBase::stateChanged, this, [this] {
            if (m_mixer->state().microphoneEnabled != m_microphone) {
                m_microphone = m_mixer->state().microphoneEnabled;
                Q_EMIT microphoneChanged();
            }
        });
    }
}

HolderVoiceDetailSource *HolderVoiceDetailSource::over(MainBlocsProvider *tree, QObject *parent)
{
    if (tree == nullptr) {
        return nullptr;
    }
    VoiceChannelDetailBloc *detail =
        voiceChannelDetailBlocOf(tree->holderAs<VoiceChannelDetailHolder>(MainHolderRow::voiceChannelDetail));
    MixerBloc *mixer = nullptr;
    if (auto *holder = tree->holderAs<MixerHolder>(MainHolderRow::mixer)) {
        mixer = holder->bloc();
    }
    if (detail == nullptr && mixer == nullptr) {
        return nullptr;
    }
    return new HolderVoiceDetailSource(detail, mixer, parent);
}

bool HolderVoiceDetailSource::microphoneEnabled() const { return m_microphone; }

bool HolderVoiceDetailSource::isTalk(const QString &uid, const QString &channelId) const
{
    return !channelId.isEmpty() && channelId == m_channelId && m_talk.contains(uid);
}

bool HolderVoiceDetailSource::isMuted(const QString &uid, const QString &channelId) const
{
    return !channelId.isEmpty() && channelId == m_channelId && m_muted.contains(uid);
}

} // namespace zeph
