#pragma once

// A settable source of the channel list's neighbours, for tests, the gallery and the benchmarks.

#include "ui/pages/area/channel_list/current_voice_channel_source.h"

#include <QString>

namespace zeph {

class FakeCurrentVoiceChannel final : public CurrentVoiceChannelSource {
    Q_OBJECT
public:
    using CurrentVoiceChannelSource::CurrentVoiceChannelSource;
    [[nodiscard]] QString currentVoiceChannelId() const override { return m_id; }
    void set(const QString &id);

private:
    QString m_id;
};

} // namespace zeph
