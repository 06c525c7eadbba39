#include "etc/audio/audio_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>

namespace zeph {

namespace {

/// Short WAV files with little latency.
class SoundEffectPlayer final : public AudioPlayer {
public:
    SoundEffectPlayer()
    {
        QObject::connect(&m_effect, &QSoundEffect::playingChanged, &m_effect, [this] {
            if (!m_effect.isPlaying()) {
                ended();
            }
        });
        QObject::connect(&m_effect, &QSoundEffect::statusChanged, &m_effect, [this] {
            if (m_effect.status() == QSoundEffect::Error) {
                ended();
            }
        });
    }
    ~SoundEffectPlayer() override { m_effect.disconnect(); }
    SoundEffectPlayer(const SoundEffectPlayer &) = delete;
    SoundEffectPlayer &operator=(const SoundEffectPlayer &) = delete;

    void play(const QUrl &source, double volume) override
    {
        m_effect.setVolume(static_cast<float>(volume));
        if (QMediaDevices::audioOutputs().isEmpty()) {
            // Nothing can sound: the tone is over before it began.
            m_source = source;
            QTimer::singleShot(0, &m_effect, [this] { ended(); });
            return;
        }
        m_source = source;
        if (m_effect.source() != source) {
            m_effect.setSource(source);
        }
        m_effect.play();
    }
    [[nodiscard]] bool isPlaying() const override { return m_effect.isPlaying(); }
    [[nodiscard]] QUrl source() const override { return m_source; }
    void setOnEnded(std::function<void()> onEnded) override { m_onEnded = std::move(onEnded); }

private:
    void ended()
    {
        if (const auto onEnded = m_onEnded) {
            onEnded();
        }
    }
    QSoundEffect m_effect;
    QUrl m_source;
    std::function<void()> m_onEnded;
};

/// Compressed or remote sounds. The media back end is made only when a sound can be heard: it
/// needs an output device (and, under GStreamer, its plugins) even to be constructed.
class MediaPlayer final : public AudioPlayer {
public:
    void play(const QUrl &source, double volume) override
    {
        m_source = source;
        if (QMediaDevices::audioOutputs().isEmpty()) {
            QTimer::singleShot(0, &m_context, [this] { ended(); });
            return;
        }
        if (!m_player) {
            m_player = std::make_unique<QMediaPlayer>();
            m_output = std::make_unique<QAudioOutput>();
            m_player->setAudioOutput(m_output.get());
            QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, &m_context,
                             [this](QMediaPlayer::MediaStatus status) {
                                 if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) {
                                     ended();
                                 }
                             });
            QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, &m_context, [this] { ended(); });
        }
        m_output->setVolume(static_cast<float>(volume));
        m_player->setSource(source);
        m_player->setPosition(0);
        m_player->play();
    }
    [[nodiscard]] bool isPlaying() const override
    {
        return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
    }
    [[nodiscard]] QUrl source() const override { return m_source; }
    void setOnEnded(std::function<void()> onEnded) override { m_onEnded = std::move(onEnded); }

private:
    void ended()
    {
        if (const auto onEnded = m_onEnded) {
            onEnded();
        }
    }
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
    QUrl m_source;
    std::function<void()> m_onEnded;
    QObject m_context; ///< declared last: its connections go before the rest
};

class QtAudioPlayerFactory final : public AudioPlayerFactory {
public:
    std::unique_ptr<AudioPlayer> create(Kind kind) override
    {
        if (kind == Kind::lowLatency) {
            return std::make_unique<SoundEffectPlayer>();
        }
        return std::make_unique<MediaPlayer>();
    }
};

} // namespace

std::unique_ptr<AudioPlayerFactory> makeQtAudioPlayerFactory()
{
    return std::make_unique<QtAudioPlayerFactory>();
}

} // namespace zeph
