#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QTimer;

namespace zeph {

/// Keeps the decoded-image cache from growing: cleared every 3 s, and completely on request
/// with a one-pixel window nudge that makes the toolkit repaint.
class MemoryService final : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] static MemoryService &instance();

    /// The image cache to clear: `includeLive` also drops images still shown. Defaults to
    /// Qt's pixmap cache; the image cache of the UI toolkit installs its own.
    void setImageCacheClearer(std::function<void(bool includeLive)> clearer);
    /// The main window the forced clearing nudges.
    void setMainWindow(QWidget *window);

    /// Starts the periodic clearing once; never stopped.
    void startPeriodicMemoryClear();
    [[nodiscard]] bool isPeriodicClearRunning() const;
    /// Waits 500 ms, widens the window by one pixel, clears everything, restores the size.
    QCoro::Task<> forceCleanImageCache();

    /// Returns the allocator's free pages to the system (each clearing does it too).
    static void releaseFreeHeap();

    /// Test-only.
    void resetForTest();

private:
    MemoryService() = default;
    void clear(bool includeLive);

    std::function<void(bool)> m_clearer;
    QPointer<QWidget> m_window;
    QTimer *m_timer = nullptr;
};

} // namespace zeph
