#pragma once

#include <QObject>
#include <QPointer>

namespace zeph {

class ScreenShareBloc;

/// What the voice room's share volume control reads and sends: the mute and the volume of the
/// side the user is on (the sharer's own share, or a watched one), on a slider of 0 to
/// `maxVolume` (100 for the sharer, 200 for a watcher). `changed` follows every share state.
class ScreenShareVolumeSource final : public QObject {
    Q_OBJECT

public:
    explicit ScreenShareVolumeSource(ScreenShareBloc &bloc, QObject *parent = nullptr);

    [[nodiscard]] bool mute() const;
    /// 0..1 of the current side.
    [[nodiscard]] double volume() const;
    [[nodiscard]] int maxVolume() const;
    /// The slider's position: `volume` times `maxVolume`, whole.
    [[nodiscard]] int sliderPosition() const;
    /// Sends the slider's position as the side's volume (position / `maxVolume`).
    void setSliderPosition(int position);
    /// Sends the negation of the side's mute.
    void toggleMute();

Q_SIGNALS:
    void changed();

private:
    QPointer<ScreenShareBloc> m_bloc;
};

} // namespace zeph
