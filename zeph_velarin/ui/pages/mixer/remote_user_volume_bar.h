#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace ui {
class FixedText;
} // namespace ui

namespace zeph {

class MixerIcon;
class UserVoiceProvider;
class VolumeBar;

struct RemoteUserVolumeBarProps {
    QString label = QStringLiteral("用户音量");
    /// Each takes (volume 0 to 1, on).
    std::function<void(double, bool)> onChanged;
    std::function<void(double, bool)> onChangeEnd;
    std::function<void(double, bool)> onSwitch;
    QString uid;
};

/// The menu row of one person's playback volume: the label with a mute icon at its end, and a
/// slider below whose label shows the volume on the user's scale. Follows the stored value;
/// the callers decide what the moves send.
class RemoteUserVolumeBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 200;

    /// `voices`: the stored volumes (defaults when null).
    RemoteUserVolumeBar(RemoteUserVolumeBarProps props, UserVoiceProvider *voices, QWidget *parent = nullptr);

    [[nodiscard]] double volume() const { return m_volume; }
    [[nodiscard]] bool on() const { return m_on; }
    [[nodiscard]] MixerIcon *icon() const { return m_icon; }
    [[nodiscard]] VolumeBar *slider() const { return m_slider; }

private:
    void initVoiceEnabled();
    void rebuildIcon();

    RemoteUserVolumeBarProps m_props;
    QPointer<UserVoiceProvider> m_voices;
    double m_volume = 1;
    bool m_on = true;
    MixerIcon *m_icon = nullptr;
    VolumeBar *m_slider = nullptr;
};

} // namespace zeph
