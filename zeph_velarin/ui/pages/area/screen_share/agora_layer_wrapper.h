#pragma once

#include "ui/pages/area/screen_share/screen_video_player_context.h"

#include <QWidget>

#include <memory>

class QStackedLayout;

namespace ui {
class FixedText;
}

namespace zeph {

class ShareVideoView;

/// Another member's share, received as a watcher. The copy in the voice channel view fetches
/// both pids, joins the share channel as a watcher and unmutes the sharer only when both are
/// known, and undoes whatever of that it did when it goes (also in the middle of the loading
/// step). The full-screen copy only shows the stream the other copy receives. "loading..." until
/// the view exists; the inline copy paints nothing while the full-screen viewer is open.
class AgoraRemoteLayer final : public QWidget {
    Q_OBJECT
public:
    AgoraRemoteLayer(ScreenVideoPlayerContext context, QString watchedUid, QString channelId, bool fullScreen, QWidget *parent = nullptr);
    ~AgoraRemoteLayer() override;

    [[nodiscard]] qint64 screenSharePid() const;
    [[nodiscard]] qint64 localPid() const;
    /// The loading step has finished (with or without a view).
    [[nodiscard]] bool isLoaded() const;
    [[nodiscard]] bool isShowingLoading() const;
    /// The video, once created; null before and when a pid was missing.
    [[nodiscard]] ShareVideoView *videoView() const { return m_video; }
    /// Loading steps and end steps of any remote layer still running (also of layers gone).
    [[nodiscard]] static int runningSteps();

    struct Watch;

private:
    static QCoro::Task<> loadControllerAndJoinRoom(QPointer<AgoraRemoteLayer> self, std::shared_ptr<Watch> watch);
    void createView();
    void refresh();

    ScreenVideoPlayerContext m_context;
    QString m_watchedUid;
    QString m_channelId;
    bool m_fullScreen;
    std::shared_ptr<Watch> m_watch;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_loadingPage = nullptr;
    ui::FixedText *m_loading = nullptr;
    QWidget *m_empty = nullptr;
    ShareVideoView *m_video = nullptr;
};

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

/// The video layer: the own share's preview when the watched user is the signed-in one, else
/// the remote stream, in a 16:9 box on black.
class AgoraLayerWrapper final : public QWidget {
    Q_OBJECT
public:
    AgoraLayerWrapper(ScreenVideoPlayerContext context, QString watchedUid, QString channelId, bool fullScreen, QWidget *parent = nullptr);

    [[nodiscard]] bool isBroadcaster() const { return m_local != nullptr; }
    [[nodiscard]] AgoraRemoteLayer *remote() const { return m_remote; }
    [[nodiscard]] AgoraLocalLayer *local() const { return m_local; }
    /// The largest 16:9 box inside `area`, centred.
    [[nodiscard]] static QRect box(QRect area);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    AgoraRemoteLayer *m_remote = nullptr;
    AgoraLocalLayer *m_local = nullptr;
};

} // namespace zeph
