#pragma once

#include "ui/pages/area/screen_share/screen_video_player_context.h"

#include <QWidget>

#include <chrono>
#include <memory>

namespace ui {
class FixedText;
}

namespace zeph {

class MixerIconShareScreenWrapper;
class ScreenShareIconListener;
class ScreenShareVolumeSource;
class UserDataStreamBuilder;
class VideoPlayerIcon;
class VideoPlayerTitlePill;

/// The title bar's content: the sharer's pill at the top left. A tap leaves full screen (the
/// layer first) or, in the voice channel view, goes back to the member cards.
class VideoPlayerTitle final : public QWidget {
    Q_OBJECT
public:
    VideoPlayerTitle(ScreenVideoPlayerContext context, QString watchedUid, bool fullScreen, QWidget *parent = nullptr);
    [[nodiscard]] VideoPlayerTitlePill *pill() const { return m_pill; }

private:
    void tap();

    ScreenVideoPlayerContext m_context;
    bool m_fullScreen;
    VideoPlayerTitlePill *m_pill = nullptr;
    UserDataStreamBuilder *m_binder = nullptr;
};

/// The tool bar's content, left to right: stop (own share), the share's size and frame-rate
/// texts, space, settings (own share, not in full screen) inside the share dialogs' listener,
/// the share volume, and the full-screen icon.
class VideoPlayerTools final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kCloseDelay{100};

    VideoPlayerTools(ScreenVideoPlayerContext context, QString watchedUid, bool fullScreen, QWidget *parent = nullptr);
    ~VideoPlayerTools() override;

    [[nodiscard]] bool isSelfSharing() const { return m_selfSharing; }
    [[nodiscard]] VideoPlayerIcon *stopIcon() const { return m_stop; }
    [[nodiscard]] VideoPlayerIcon *settingsIcon() const { return m_settings; }
    [[nodiscard]] ScreenShareIconListener *settingsListener() const { return m_listener; }
    [[nodiscard]] MixerIconShareScreenWrapper *volume() const { return m_volume; }
    [[nodiscard]] VideoPlayerIcon *fullScreenIcon() const { return m_full; }
    [[nodiscard]] QString dimensionsText() const;
    [[nodiscard]] QString framerateText() const;

private:
    void onDetail();
    void toggleFullScreen();

    ScreenVideoPlayerContext m_context;
    QString m_watchedUid;
    bool m_fullScreen;
    bool m_selfSharing;
    QString m_cards;
    VideoPlayerIcon *m_stop = nullptr;
    ui::FixedText *m_dimensions = nullptr;
    ui::FixedText *m_framerate = nullptr;
    VideoPlayerIcon *m_settings = nullptr;
    ScreenShareIconListener *m_listener = nullptr;
    std::unique_ptr<ScreenShareVolumeSource> m_volumeSource;
    MixerIconShareScreenWrapper *m_volume = nullptr;
    VideoPlayerIcon *m_full = nullptr;
};

} // namespace zeph
