#pragma once

#include "logic/app_window/window_manager.h"

#include <QPointer>
#include <QWidget>

class QTimer;

namespace zeph {

/// The window manager over a top-level widget. Window-system facts Qt has no call for
/// (taskbar presence) go to X11 directly when the application runs on it, and are kept as
/// flags elsewhere.
class QtWindowManager final : public WindowManager {
    Q_OBJECT

public:
    explicit QtWindowManager(QWidget *window, QObject *parent = nullptr);

    [[nodiscard]] QWidget *window() const { return m_window; }

    void ensureInitialized() override;
    void waitUntilReadyToShow(const ReadyToShowOptions &options, std::function<void()> onReady) override;
    void show() override;
    void hide() override;
    void focus() override;
    void minimize() override;
    void maximize() override;
    void unmaximize() override;
    void restore() override;
    [[nodiscard]] bool isMaximized() const override;
    [[nodiscard]] bool isMinimized() const override;
    [[nodiscard]] bool isVisible() const override;
    [[nodiscard]] QSizeF size() const override;
    void setSize(QSizeF size, bool animate) override;
    void setMinimumSize(QSizeF size) override;
    void setMaximumSize(QSizeF size) override;
    void setResizable(bool resizable) override;
    [[nodiscard]] bool isResizable() const override { return m_resizable; }
    void setMaximizable(bool maximizable) override;
    void setSkipTaskbar(bool skip) override;
    [[nodiscard]] bool skipsTaskbar() const { return m_skipTaskbar; }
    void setAlwaysOnTop(bool onTop) override;
    [[nodiscard]] QRectF bounds() const override;
    void setBounds(QRectF bounds, bool animate) override;
    [[nodiscard]] QPointF position() const override;
    void setPosition(QPointF position) override;
    [[nodiscard]] QRectF displayAreaAtPointer() const override;
    [[nodiscard]] QSizeF displaySize() const override;
    void setAsFrameless() override;
    void setTitle(const QString &title) override;
    void setTitleBarStyle(TitleBarStyle style, bool windowButtonVisible) override;
    void setFullScreen(bool on) override;
    [[nodiscard]] bool isFullScreen() const override;
    void setPreventClose(bool on) override;
    [[nodiscard]] bool isPreventClose() const override { return m_preventClose; }
    void close() override;
    void destroy() override;
    bool startDragging() override;
    void startResizing(Qt::Edges edges) override;

    /// Whether the window system draws translucent windows (a compositor runs).
    [[nodiscard]] static bool hasCompositor();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setFlag(Qt::WindowType flag, bool on);
    void applyLimits();
    void applySkipTaskbar();
    void report(WindowEvent event);

    QPointer<QWidget> m_window;
    /// A hide asked for in this turn of the event loop, not yet carried out.
    bool m_hidePending = false;
    QSize m_minimum;
    QSize m_maximum{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    bool m_resizable = true;
    bool m_maximizable = true;
    bool m_skipTaskbar = false;
    bool m_preventClose = false;
    bool m_closing = false;
    Qt::WindowStates m_lastStates;
    QTimer *m_resized = nullptr;
    QTimer *m_moved = nullptr;
};

} // namespace zeph
