#pragma once

#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <chrono>
#include <functional>

class QGraphicsOpacityEffect;

namespace zeph {

class AppWindowService;
class LayerSizer;

/// A title or tool bar of the viewer: its shading (a gradient to 80 % black at the outer edge,
/// outer corners rounded in the voice channel view) under a content that fades with the bars.
class VideoPlayerBar final : public QWidget {
    Q_OBJECT
public:
    VideoPlayerBar(QWidget *content, bool top, bool fullScreen, QWidget *parent = nullptr);
    void setShaded(bool shaded);
    [[nodiscard]] bool isShaded() const { return m_shaded; }
    [[nodiscard]] QWidget *content() const { return m_content; }
    void setContentOpacity(qreal opacity);
    [[nodiscard]] qreal contentOpacity() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_content;
    QGraphicsOpacityEffect *m_fade;
    bool m_top;
    bool m_fullScreen;
    bool m_shaded = true;
};

/// The viewer's layout: the video layer with a title bar over its top and a tool bar over its
/// bottom (60 high, 100 in full screen). In the voice channel view the bars show while the
/// pointer is over the viewer; in full screen they hide 2 s after the pointer last moved,
/// except while it rests within 100 of the top or bottom edge. Both fade over 300 ms.
class VideoPlayerLayout final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBarHeight = 60;
    static constexpr int kFullBarHeight = 100;
    static constexpr int kEdge = 100;
    static constexpr std::chrono::milliseconds kHideDelay{2000};
    static constexpr std::chrono::milliseconds kFade{300};

    /// In the voice channel view `layer` goes into a `LayerSizer` over `window`'s width.
    VideoPlayerLayout(QWidget *title, QWidget *tools, QWidget *layer, bool fullScreen, AppWindowService *window, bool rounded,
                      QWidget *parent = nullptr);

    [[nodiscard]] bool barsShown() const { return m_shown; }
    [[nodiscard]] bool hideTimerActive() const { return m_hideTimer.isActive(); }
    [[nodiscard]] bool isFullScreen() const { return m_fullScreen; }
    [[nodiscard]] LayerSizer *sizer() const { return m_sizer; }
    [[nodiscard]] VideoPlayerBar *topBar() const { return m_top; }
    [[nodiscard]] VideoPlayerBar *bottomBar() const { return m_bottom; }

    /// What a pointer move at `windowY` (in the window) does in full screen: whether the bars
    /// then wait to hide.
    [[nodiscard]] static bool hidesAfterMoveAt(int windowY, int windowHeight);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void pointerMoved(const QPoint &globalPos);
    void pointerLeft(const QPoint &globalPos);
    void setBarsShown(bool shown);
    void place();

    bool m_fullScreen;
    QWidget *m_video;
    LayerSizer *m_sizer = nullptr;
    VideoPlayerBar *m_top;
    VideoPlayerBar *m_bottom;
    bool m_shown = true;
    QTimer m_hideTimer;
    QVariantAnimation m_fade;
};

} // namespace zeph
