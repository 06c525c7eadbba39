#pragma once

#include <QImage>
#include <QRect>

#include <memory>
#include <optional>

namespace share_rtc {

/// Reads a window's or the root's pixels through the X shared-memory extension: one request and
/// one copy. Its own display connection ($DISPLAY), so it may be used on any thread, by one
/// thread at a time: the engine grabs on its workers, never on the UI thread, because each grab
/// waits for the X server. Not usable (available() false) without X or the extension.
class X11Grabber {
public:
    X11Grabber();
    ~X11Grabber();
    X11Grabber(const X11Grabber &) = delete;
    X11Grabber &operator=(const X11Grabber &) = delete;

    [[nodiscard]] bool available() const;
    /// The window's pixels (its whole area), or `area` of the root when `window` is 0; null when
    /// the window is gone or not viewable. `gone` tells a vanished window from a failed read.
    [[nodiscard]] QImage grab(quint64 window, const QRect &area, bool *gone);
    /// Where the pointer is on the root window; none when it cannot be read.
    [[nodiscard]] std::optional<QPoint> pointer();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace share_rtc
