#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {
class Button;
}

namespace zeph {

class LocalAccompanimentBloc;
class MixerIcon;
class VolumeBar;

/// The accompaniment menu's loudness: "伴奏音量" with the mute toggle, the slider (labelled up to
/// the switch's maximum, 100 by default, while the engine always gets 0..1) and, while a source
/// plays, "停止伴奏". It keeps its own copy of the volume and flag, taken when the menu opens;
/// only a toggle and a drag's end are stored.
class LocalAccompanimentVolumeBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 156;
    static inline const QString kStop = QStringLiteral("停止伴奏");

    LocalAccompanimentVolumeBar(LocalAccompanimentBloc *bloc, std::function<void()> closeMenu, QWidget *parent = nullptr);

    [[nodiscard]] double volume() const { return m_volume; }
    [[nodiscard]] bool volumeEnabled() const { return m_enabled; }
    [[nodiscard]] MixerIcon *toggle() const { return m_toggle; }
    [[nodiscard]] VolumeBar *slider() const { return m_bar; }
    /// "停止伴奏", null while nothing plays.
    [[nodiscard]] ui::Button *stopButton() const { return m_stop; }
    /// The height for a playing or idle accompaniment.
    [[nodiscard]] static int heightFor(bool playing);

private:
    void flip();
    void send(double volume, bool save);

    QPointer<LocalAccompanimentBloc> m_bloc;
    std::function<void()> m_closeMenu;
    double m_volume = 1.0;
    bool m_enabled = true;
    double m_max = 100;
    MixerIcon *m_toggle = nullptr;
    VolumeBar *m_bar = nullptr;
    ui::Button *m_stop = nullptr;
};

} // namespace zeph
