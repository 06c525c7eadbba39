#pragma once

#include "logic/provider/main_holder.h"

#include <QString>

namespace zeph {

/// The do-not-disturb switches of areas and of their text channels.
class DisturbHolder : public MainHolder {
    Q_OBJECT

public:
    using MainHolder::MainHolder;
    [[nodiscard]] virtual bool areaNotificationsAllowed(const QString &areaId) const = 0;
    virtual void setAreaDisturb(const QString &areaId, bool disturb) = 0;
    /// Off whenever the area's are; a holder without channel choices follows the area.
    [[nodiscard]] virtual bool channelNotificationsAllowed(const QString &areaId, const QString & /*channelId*/) const
    {
        return areaNotificationsAllowed(areaId);
    }
    /// `disturb` true mutes the channel.
    virtual void setChannelDisturb(const QString & /*areaId*/, const QString & /*channelId*/, bool /*disturb*/) {}

Q_SIGNALS:
    void changed();
};

} // namespace zeph
