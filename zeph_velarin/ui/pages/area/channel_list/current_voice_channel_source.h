#pragma once

#include <QObject>
#include <QString>

namespace zeph {

/// The voice channel the signed-in user is in ("" when none).
class CurrentVoiceChannelSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual QString currentVoiceChannelId() const = 0;
Q_SIGNALS:
    void changed();
};

} // namespace zeph
