#pragma once

#include <QObject>
#include <QString>

namespace zeph {

/// Whether a channel's notifications reach the user (the area's are on and the channel is not muted).
class DisturbSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual bool isChannelDisturb(const QString &areaId, const QString &channelId) const = 0;
Q_SIGNALS:
    void changed();
};

} // namespace zeph
