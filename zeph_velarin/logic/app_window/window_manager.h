#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

namespace zeph {

/// What the window system reports about the application's window.
enum class WindowEvent {
    focus,
    blur,
    maximize,
    unmaximize,
    minimize,
    restore,
    resize,
    resized,
    move,
    moved,
    enterFullScreen,
    leaveFullScreen,
    docked,
    undocked,
    close,
};

/// "focus", "enter-full-screen", ...
[[nodiscard]] QString windowEventName(WindowEvent event);

enum class TitleBarStyle { normal, hidden };

/// How the window looks the first time it is shown.
struct ReadyToShowOptions {
    QSizeF size;
    bool center = true;
    QColor backgroundColor = Qt::transparent;
    bool skipTaskbar = false;
    TitleBarStyle titleBarStyle = TitleBarStyle::hidden;
};

/// Every change of the application's one window goes through here, so the window service can
/// be checked against a recording stand-in. Sizes and positions are logical pixels. Requests
/// take effect in the order they are made.
class WindowManager : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void ensureInitialized() = 0;
    /// Prepares the window with `options`; `onReady` runs once it can be shown.
    virtual void waitUntilReadyToShow(const ReadyToShowOptions &options, std::function<void()> onReady) = 0;

    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void focus() = 0;
    virtual void minimize() = 0;
    virtual void maximize() = 0;
    virtual void unmaximize() = 0;
    virtual void restore() = 0;
    [[nodiscard]] virtual bool isMaximized() const = 0;
    [[nodiscard]] virtual bool isMinimized() const = 0;
    [[nodiscard]] virtual bool isVisible() const = 0;

    [[nodiscard]] virtual QSizeF size() const = 0;
    virtual void setSize(QSizeF size, bool animate) = 0;
    /// An empty size removes the limit.
    virtual void setMinimumSize(QSizeF size) = 0;
    virtual void setMaximumSize(QSizeF size) = 0;
    virtual void setResizable(bool resizable) = 0;
    [[nodiscard]] virtual bool isResizable() const = 0;
    virtual void setMaximizable(bool maximizable) = 0;
    virtual void setSkipTaskbar(bool skip) = 0;
    virtual void setAlwaysOnTop(bool onTop) = 0;
    [[nodiscard]] virtual QRectF bounds() const = 0;
    virtual void setBounds(QRectF bounds, bool animate) = 0;
    [[nodiscard]] virtual QPointF position() const = 0;
    virtual void setPosition(QPointF position) = 0;
    /// The usable area of the display under the mouse pointer (the primary display when none).
    [[nodiscard]] virtual QRectF displayAreaAtPointer() const = 0;
    /// The size of the display that shows the window, in physical pixels.
    [[nodiscard]] virtual QSizeF displaySize() const = 0;

    virtual void setAsFrameless() = 0;
    virtual void setTitle(const QString &title) = 0;
    virtual void setTitleBarStyle(TitleBarStyle style, bool windowButtonVisible) = 0;
    virtual void setFullScreen(bool on) = 0;
    [[nodiscard]] virtual bool isFullScreen() const = 0;
    /// While on, a close request from the window system becomes a `close` event instead.
    virtual void setPreventClose(bool on) = 0;
    [[nodiscard]] virtual bool isPreventClose() const = 0;
    virtual void close() = 0;
    virtual void destroy() = 0;
    /// False when the window system cannot move the window itself.
    virtual bool startDragging() = 0;
    virtual void startResizing(Qt::Edges edges) = 0;

Q_SIGNALS:
    void windowEvent(zeph::WindowEvent event);
};

} // namespace zeph
