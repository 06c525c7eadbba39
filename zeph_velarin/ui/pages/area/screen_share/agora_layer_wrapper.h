#pragma once

#include "ui/pages/area/screen_share/screen_video_player_context.h"

#include <QWidget>

namespace zeph {

class AgoraLocalLayer;
class AgoraRemoteLayer;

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
