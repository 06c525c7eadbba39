#pragma once

#include "etc/audio/audio_player.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <map>
#include <memory>

namespace zeph {

/// The short notification sounds: voice tones on one low-latency player (a new tone replaces
/// the one playing), the new-message tone on its own player (skipped while it plays), and one
/// player per interaction sticker sound. Callers check the user's switch for the sound and pass
/// the notification volume (0 to 1). No operation blocks: each completes once its playback has
/// been started (or has failed, as without an output device).
class AudioService {
public:
    enum class Tone {
        enterVoice,
        exitVoice,
        personEnterVoice,
        personExitVoice,
        headsetMute,
        cancelHeadsetMute,
        microphoneMute,
        cancelMicrophoneMute,
        message,
    };

    /// The process's service on Qt Multimedia, created on first use.
    [[nodiscard]] static AudioService &instance();
    /// `now` gives the time in ms since the epoch (the clock by default).
    explicit AudioService(std::unique_ptr<AudioPlayerFactory> factory, std::function<qint64()> now = {});
    ~AudioService();
    AudioService(const AudioService &) = delete;
    AudioService &operator=(const AudioService &) = delete;

    /// The tone's sound file among the application's assets ("qrc:/audio/enter_voice.wav").
    [[nodiscard]] static QUrl toneSource(Tone tone);

    QCoro::Task<> startEnterVoiceTone(double volume) { return startTone(Tone::enterVoice, volume); }
    QCoro::Task<> startExitVoiceTone(double volume) { return startTone(Tone::exitVoice, volume); }
    QCoro::Task<> startPersonEnterVoiceTone(double volume) { return startTone(Tone::personEnterVoice, volume); }
    QCoro::Task<> startPersonExitVoiceTone(double volume) { return startTone(Tone::personExitVoice, volume); }
    QCoro::Task<> startHeadsetMuteTone(double volume) { return startTone(Tone::headsetMute, volume); }
    QCoro::Task<> startCancelHeadsetMuteTone(double volume) { return startTone(Tone::cancelHeadsetMute, volume); }
    QCoro::Task<> startMicrophoneMuteTone(double volume) { return startTone(Tone::microphoneMute, volume); }
    QCoro::Task<> startCancelMicrophoneMuteTone(double volume) { return startTone(Tone::cancelMicrophoneMute, volume); }
    /// Nothing while the previous message tone still plays: a burst of messages sounds once.
    QCoro::Task<> startMessageComingTone(double volume);
    /// After 500 ms, plays the sticker's sound (an "http" address or a file) on a player of its
    /// own, unless the same sound started less than 100 ms before. The player goes when its sound
    /// ends, at the latest after 100 s.
    QCoro::Task<> startInteractionStickerTone(QString source, double volume);

    /// Whether the message tone is playing now.
    [[nodiscard]] bool isMessageTonePlaying() const;
    /// Interaction sticker players alive now.
    [[nodiscard]] int stickerPlayersAlive() const { return static_cast<int>(m_stickerPlayers.size()); }

    /// One of the eight voice tones (not `message`).
    QCoro::Task<> startTone(Tone tone, double volume);

private:
    void playSticker(const QString &source, double volume);
    void releaseSticker(quint64 id);

    std::unique_ptr<AudioPlayerFactory> m_factory;
    std::function<qint64()> m_now;
    std::unique_ptr<AudioPlayer> m_tone;
    std::unique_ptr<AudioPlayer> m_messageTone;
    QHash<QString, qint64> m_stickerStarted;
    std::map<quint64, std::unique_ptr<AudioPlayer>> m_stickerPlayers;
    quint64 m_nextSticker = 0;
    QObject m_context; ///< timers end with the service
};

} // namespace zeph
