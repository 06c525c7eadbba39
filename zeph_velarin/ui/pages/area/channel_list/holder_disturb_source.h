#pragma once

#include "logic/provider/disturb_holder.h"
#include "ui/pages/area/channel_list/disturb_source.h"

#include <QPointer>

namespace zeph {

/// The channel list's view of the window's do-not-disturb holder; once the holder is gone every
/// channel notifies again.
class HolderDisturbSource final : public DisturbSource {
public:
    HolderDisturbSource(DisturbHolder *holder, QObject *parent)
        : DisturbSource(parent)
        , m_holder(holder)
    {
        if (holder) {
            connect(holder, &DisturbHolder::changed, this, &DisturbSource::changed);
        }
    }
    [[nodiscard]] bool isChannelDisturb(const QString &areaId, const QString &channelId) const override
    {
        return m_holder ? m_holder->channelNotificationsAllowed(areaId, channelId) : true;
    }

private:
    QPointer<DisturbHolder> m_holder;
};

} // namespace zeph
