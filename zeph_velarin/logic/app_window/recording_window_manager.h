#pragma once

#include "logic/app_window/window_manager.h"

#include <QStringList>

namespace zeph {

/// A window manager for tests: keeps the window's state in fields and records every request
/// as a line ("setSize 1080x720 animate", "hide", ...) in order. Events are sent with `fire`.
class RecordingWindowManager final : public WindowManager {
    Q_OBJECT

public:
    using WindowManager::WindowManager;

    QStringList calls;
    QSizeF windowSize{800, 600};
    QPointF windowPosition{100, 100};
    QRectF display{0, 0, 1920, 1040};
    bool maximized = false;
    bool minimized = false;
    bool visible = false;
    bool resizable = true;
    bool maximizable = true;
    bool skipTaskbar = false;
    bool alwaysOnTop = false;
    bool fullScreen = false;
    bool preventClose = false;
    bool frameless = false;
    bool dragSupported = true;
    QString title;

    void fire(WindowEvent event) { Q_EMIT windowEvent(event); }
    /// The recorded lines that start with one of `prefixes`.
    [[nodiscard]] QStringList callsStartingWith(const QStringList &prefixes) const;

    void ensureInitialized() override { calls << QStringLiteral("ensureInitialized"); }
    void waitUntilReadyToShow(const ReadyToShowOptions &options, std::function<void()> onReady) override;
    void show() override;
    void hide() override;
    void focus() override { calls << QStringLiteral("focus"); }
    void minimize() override;
    void maximize() override;
    void unmaximize() override;
    void restore() override;
    [[nodiscard]] bool isMaximized() const override { return maximized; }
    [[nodiscard]] bool isMinimized() const override { return minimized; }
    [[nodiscard]] bool isVisible() const override { return visible; }
    [[nodiscard]] QSizeF size() const override { return windowSize; }
    void setSize(QSizeF size, bool animate) override;
    void setMinimumSize(QSizeF size) override;
    void setMaximumSize(QSizeF size) override;
    void setResizable(bool on) override;
    [[nodiscard]] bool isResizable() const override { return resizable; }
    void setMaximizable(bool on) override;
    void setSkipTaskbar(bool on) override;
    void setAlwaysOnTop(bool on) override;
    [[nodiscard]] QRectF bounds() const override { return {windowPosition, windowSize}; }
    void setBounds(QRectF bounds, bool animate) override;
    [[nodiscard]] QPointF position() const override { return windowPosition; }
    void setPosition(QPointF position) override;
    [[nodiscard]] QRectF displayAreaAtPointer() const override { return display; }
    [[nodiscard]] QSizeF displaySize() const override { return display.size() * 2; }
    void setAsFrameless() override;
    void setTitle(const QString &text) override;
    void setTitleBarStyle(TitleBarStyle style, bool windowButtonVisible) override;
    void setFullScreen(bool on) override;
    [[nodiscard]] bool isFullScreen() const override { return fullScreen; }
    void setPreventClose(bool on) override;
    [[nodiscard]] bool isPreventClose() const override { return preventClose; }
    void close() override;
    void destroy() override { calls << QStringLiteral("destroy"); }
    bool startDragging() override;
    void startResizing(Qt::Edges edges) override;
};

} // namespace zeph
