#pragma once

#include <QUrl>

#include <functional>
#include <memory>

namespace zeph {

/// One sound player. Playback never blocks: `play` returns at once, and the end callback runs
/// when the sound ends or cannot be played (no output device: at once).
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    /// Starts `source` at `volume` (0 to 1) from its beginning, replacing what was playing.
    virtual void play(const QUrl &source, double volume) = 0;
    [[nodiscard]] virtual bool isPlaying() const = 0;
    [[nodiscard]] virtual QUrl source() const = 0;
    /// Called, on the player's thread, each time a playback ends or fails.
    virtual void setOnEnded(std::function<void()> onEnded) = 0;
};

/// Makes the players of the audio service.
class AudioPlayerFactory {
public:
    enum class Kind {
        lowLatency, ///< short uncompressed files (the voice tones)
        media,      ///< anything the media back end reads, files or network addresses
    };
    virtual ~AudioPlayerFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<AudioPlayer> create(Kind kind) = 0;
};

/// The application's players, on Qt Multimedia.
[[nodiscard]] std::unique_ptr<AudioPlayerFactory> makeQtAudioPlayerFactory();

} // namespace zeph
