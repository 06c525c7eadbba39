#pragma once

#include "ui/pages/area/channel_list/voice_detail_source.h"

#include <QPointer>
#include <QSet>

namespace zeph {

class MixerBloc;
class VoiceChannelDetailBloc;
class MainBlocsProvider;

/// The channel list's talking and muted badges over the voice detail holder, its microphone
/// over the voice session. Signals only when what they announce changed, so a volume report
/// that changes nobody's talking repaints no badge.
class HolderVoiceDetailSource final : public VoiceDetailSource {
    Q_OBJECT
public:
    HolderVoiceDetailSource(VoiceChannelDetailBloc *detail, MixerBloc *mixer, QObject *parent = nullptr);

    /// The source over `tree`'s holders; null when the tree has neither.
    [[nodiscard]] static HolderVoiceDetailSource *over(MainBlocsProvider *tree, QObject *parent);

    [[nodiscard]] bool microphoneEnabled() const override;
    [[nodiscard]] bool isTalk(const QString &uid, const QString &channelId) const override;
    [[nodiscard]] bool isMuted(const QString &uid, const QString &channelId) const override;

private:
    QPointer<VoiceChannelDetailBloc> m_detail;
    QPointer<MixerBloc> m_mixer;
    QSet<QString> m_talk;
    QSet<QString> m_muted;
    QString m_channelId;
    bool m_microphone = true;
};

} // namespace zeph
