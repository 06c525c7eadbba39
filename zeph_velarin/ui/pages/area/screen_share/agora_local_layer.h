#pragma once

#include "ui/pages/area/screen_share/screen_video_player_context.h"

#include <QWidget>

class QStackedLayout;

namespace zeph {

class ShareVideoView;

/// The user's own share as the engine's local preview. The inline copy marks the service as
/// watching the own share while it lives. While the window is not focused the preview pauses
/// (unless ZEPH_DISABLE_SCREEN_SHARE_SAVE_PERFORMANCE) and a notice says so; the engine's
/// preview frames stop meanwhile.
class AgoraLocalLayer final : public QWidget {
    Q_OBJECT
public:
    AgoraLocalLayer(ScreenVideoPlayerContext context, bool fullScreen, QWidget *parent = nullptr);
    ~AgoraLocalLayer() override;

    enum class Shown { nothing, video, pausedNotice };
    [[nodiscard]] Shown shown() const { return m_shown; }
    [[nodiscard]] ShareVideoView *videoView() const { return m_video; }

private:
    void onWindowFocus(bool focused);
    void onShareState();
    void refresh();

    ScreenVideoPlayerContext m_context;
    bool m_fullScreen;
    bool m_hidden = false;
    Shown m_shown = Shown::nothing;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_empty = nullptr;
    QWidget *m_notice = nullptr;
    ShareVideoView *m_video = nullptr;
};

} // namespace zeph
