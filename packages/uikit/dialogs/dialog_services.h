#pragma once

#include <QObject>

#include <functional>

namespace ui {

/// What the dialog presenters need of the application, wired once at start-up: whether the
/// window is the floating voice window (then nothing is shown), the image-cache clean, and the
/// account take-over notice (every open app dialog closes on it).
class DialogServices : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static DialogServices &instance();

    std::function<bool()> isVoiceFloatingWindow;
    std::function<void()> forceCleanImageCache;

    /// The application calls this whenever the sign-in state's take-over flag changes.
    void notifyEjectedChanged() { emit ejectedChanged(); }

    /// For tests: forgets the wiring.
    void resetForTest();

signals:
    void ejectedChanged();
};

/// Whether the network is lost, and a signal on every new state (the internet state holder).
class ReachabilitySource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual bool networkLost() const = 0;

signals:
    void changed(bool networkLost);
};

} // namespace ui
