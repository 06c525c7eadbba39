#pragma once

// A settable source of the channel list's neighbours, for tests, the gallery and the benchmarks.

#include "ui/pages/area/channel_list/disturb_source.h"

#include <QSet>
#include <QString>

namespace zeph {

class FakeDisturb final : public DisturbSource {
    Q_OBJECT
public:
    using DisturbSource::DisturbSource;
    [[nodiscard]] bool isChannelDisturb(const QString &areaId, const QString &channelId) const override;
    void setChannelMuted(const QString &areaId, const QString &channelId, bool muted);

private:
    QSet<QString> m_muted;
};

} // namespace zeph
