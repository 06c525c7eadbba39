#pragma once

#include "ui/pages/area/screen_share/screen_video_player_context.h"

#include <QPointer>
#include <QWidget>

#include <chrono>

namespace ui {
class DialogRoute;
}

namespace zeph {

class AgoraLayerWrapper;
class SessionContext;
struct VoiceDetailSlots;
class VideoPlayerLayout;
class VideoPlayerTools;

/// The share viewer: for the detail's watched member (`currentEnterUid`), the video layer under
/// the title and tool bars; nothing while none is watched. It is rebuilt when the channel or the
/// watched member changes. The copy in the voice channel view notices the end of the watched
/// share (the sharer's card no longer sharing or gone; the own capture stopped): it closes the
/// full-screen viewer, leaves full screen and goes back to the member cards.
class ScreenVideoPlayer final : public QWidget {
    Q_OBJECT
public:
    ScreenVideoPlayer(ScreenVideoPlayerContext context, bool fullScreen, QWidget *parent = nullptr);
    ~ScreenVideoPlayer() override;

    /// Puts the viewer into the voice band's place in `places`: each band gets one over the main
    /// tree's share holders, the band's detail holder and the session's identity.
    static void install(VoiceDetailSlots &places, const SessionContext &session, UserSource &users, ImageSource &images);

    [[nodiscard]] const QString &watchedUid() const { return m_watchedUid; }
    [[nodiscard]] VideoPlayerLayout *playerLayout() const { return m_layout; }
    [[nodiscard]] AgoraLayerWrapper *layer() const { return m_layer; }
    [[nodiscard]] VideoPlayerTools *tools() const { return m_tools; }

private:
    void onDetail();
    void onShareState();
    void onCapture();
    void rebuild();
    void shareEnded();

    ScreenVideoPlayerContext m_context;
    bool m_fullScreen;
    QString m_channelId;
    QString m_watchedUid;
    bool m_built = false;
    bool m_hadCard = false;
    bool m_wasCapturing = false;
    bool m_cover = false;
    QWidget *m_holder = nullptr;
    VideoPlayerLayout *m_layout = nullptr;
    AgoraLayerWrapper *m_layer = nullptr;
    VideoPlayerTools *m_tools = nullptr;
};

/// The full-screen viewer's content: the viewer in full-screen mode inside the focus scope
/// "screen_video_player_focus". It takes the keyboard focus when first shown and again after
/// any click on the viewer; Escape (key-down only) leaves full screen and, 100 ms later, closes
/// the layer.
class ScreenVideoPlayerKeyListener final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kCloseDelay{100};

    ScreenVideoPlayerKeyListener(ScreenVideoPlayerContext context, QWidget *parent = nullptr);
    [[nodiscard]] ScreenVideoPlayer *player() const { return m_player; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ScreenVideoPlayerContext m_context;
    QWidget *m_scope = nullptr;
    ScreenVideoPlayer *m_player = nullptr;
    bool m_focusedOnce = false;
};

/// Opening the full-screen viewer from a tool bar.
class ScreenShareFullScreen {
public:
    static constexpr std::chrono::milliseconds kOpenDelay{100};
    static constexpr std::chrono::milliseconds kCloseNotifierDelay{300};

    /// Asks for full screen, and 100 ms later opens the viewer over the window on black (an
    /// outside click does not close it) while `toolBar` is still there; with the tool bar gone
    /// the request is withdrawn. A leave of the voice channel closes it. Completes when it closes.
    static QCoro::Task<> showScreenShareFullScreenDialog(ScreenVideoPlayerContext context, QPointer<QWidget> toolBar);
    /// The open full-screen viewer's layer, if any.
    [[nodiscard]] static ui::DialogRoute *openLayer();
    /// Closes the open full-screen viewer, if any.
    static void closeOpenLayer();
};

} // namespace zeph
