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

} // namespace zeph
