#pragma once

#include <QObject>
#include <QString>

namespace zeph {

/// The own microphone and who talks or is muted in the voice channel the detail follows.
class VoiceDetailSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual bool microphoneEnabled() const = 0;
    [[nodiscard]] virtual bool isTalk(const QString &uid, const QString &channelId) const = 0;
    [[nodiscard]] virtual bool isMuted(const QString &uid, const QString &channelId) const = 0;
Q_SIGNALS:
    void microphoneChanged();
    void talkChanged();
    void mutedChanged();
};

} // namespace zeph
