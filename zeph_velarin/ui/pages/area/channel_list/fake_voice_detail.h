#pragma once

// A settable source of the channel list's neighbours, for tests, the gallery and the benchmarks.

#include "ui/pages/area/channel_list/voice_detail_source.h"

#include <QSet>
#include <QString>

namespace zeph {

class FakeVoiceDetail final : public VoiceDetailSource {
    Q_OBJECT
public:
    using VoiceDetailSource::VoiceDetailSource;
    [[nodiscard]] bool microphoneEnabled() const override { return m_microphone; }
    [[nodiscard]] bool isTalk(const QString &uid, const QString &channelId) const override;
    [[nodiscard]] bool isMuted(const QString &uid, const QString &channelId) const override;
    void setMicrophone(bool on);
    void setTalking(const QString &uid, const QString &channelId, bool talking);
    void setMuted(const QString &uid, const QString &channelId, bool muted);

private:
    bool m_microphone = true;
    QSet<QString> m_talking;
    QSet<QString> m_muted;
};

} // namespace zeph
