#include "etc/audio/audio_service.h"

#include "logging/logger.h"
#include "timing/durations.h"

#include <QDateTime>
#include <QTimer>

namespace zeph {

using namespace std::chrono_literals;

namespace {

logging::Logger audioLog() { return logging::Logger(QStringLiteral("service.audio")); }

const char *fileOf(AudioService::Tone tone)
{
    switch (tone) {
    case AudioService::Tone::enterVoice: return "enter_voice.wav";
    case AudioService::Tone::exitVoice: return "exit_voice.wav";
    case AudioService::Tone::personEnterVoice: return "person_enter_voice.wav";
    case AudioService::Tone::personExitVoice: return "person_exit_voice.wav";
    case AudioService::Tone::headsetMute: return "headset_mute.wav";
    case AudioService::Tone::cancelHeadsetMute: return "cancel_headset_mute.wav";
    case AudioService::Tone::microphoneMute: return "microphone_mute.wav";
    case AudioService::Tone::cancelMicrophoneMute: return "cancel_microphone_mute.wav";
    case AudioService::Tone::message: return "tone.wav";
    }
    return "tone.wav";
}

} // namespace

AudioService &AudioService::instance()
{
    static AudioService service(makeQtAudioPlayerFactory());
    return service;
}

AudioService::AudioService(std::unique_ptr<AudioPlayerFactory> factory, std::function<qint64()> now)
    : m_factory(std::move(factory))
    , m_now(now ? std::move(now) : [] { return QDateTime::currentMSecsSinceEpoch(); })
{
}

AudioService::~AudioService() = default;

QUrl AudioService::toneSource(Tone tone)
{
    return QUrl(QStringLiteral("qrc:/audio/") + QLatin1String(fileOf(tone)));
}

QCoro::Task<> AudioService::startTone(Tone tone, double volume)
{
    if (!m_tone) {
        m_tone = m_factory->create(AudioPlayerFactory::Kind::lowLatency);
    }
    const QUrl source = toneSource(tone);
    audioLog().info(QStringLiteral("_startTone play ") + m_tone->source().toString() + u' ' + source.toString());
    m_tone->play(source, volume);
    audioLog().info(QStringLiteral("_startTone end ") + source.toString());
    co_return;
}

bool AudioService::isMessageTonePlaying() const
{
    return m_messageTone && m_messageTone->isPlaying();
}

QCoro::Task<> AudioService::startMessageComingTone(double volume)
{
    if (!m_messageTone) {
        m_messageTone = m_factory->create(AudioPlayerFactory::Kind::lowLatency);
    }
    if (!m_messageTone->isPlaying()) {
        m_messageTone->play(toneSource(Tone::message), volume);
    }
    co_return;
}

QCoro::Task<> AudioService::startInteractionStickerTone(QString source, double volume)
{
    QTimer::singleShot(timing::scaled(500ms), &m_context, [this, source, volume] { playSticker(source, volume); });
    co_return;
}

void AudioService::playSticker(const QString &source, double volume)
{
    const qint64 now = m_now();
    const auto last = m_stickerStarted.constFind(source);
    if (last != m_stickerStarted.constEnd() && now - *last <= 99) {
        return;
    }
    m_stickerStarted.insert(source, now);
    const quint64 id = m_nextSticker++;
    auto player = m_factory->create(AudioPlayerFactory::Kind::media);
    // Released on the next turn: the player is still inside its own signal when it ends.
    player->setOnEnded([this, id] { QTimer::singleShot(0, &m_context, [this, id] { releaseSticker(id); }); });
    AudioPlayer *playing = player.get();
    m_stickerPlayers.emplace(id, std::move(player));
    QTimer::singleShot(timing::scaled(100s), &m_context, [this, id] { releaseSticker(id); });
    const QUrl url = source.startsWith(QLatin1String("http")) ? QUrl(source) : QUrl::fromLocalFile(source);
    playing->play(url, volume);
}

void AudioService::releaseSticker(quint64 id)
{
    m_stickerPlayers.erase(id);
}

} // namespace zeph
