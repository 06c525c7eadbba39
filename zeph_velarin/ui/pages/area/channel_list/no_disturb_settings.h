#pragma once

#include "ui/pages/area/channel_list/disturb_source.h"

#include <QString>

namespace zeph {

/// The notification settings until their subsystem fills the place: every channel notifies.
class NoDisturbSettings final : public DisturbSource {
    Q_OBJECT
public:
    using DisturbSource::DisturbSource;
    [[nodiscard]] bool isChannelDisturb(const QString &, const QString &) const override { return true; }
};

} // namespace zeph
