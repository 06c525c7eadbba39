#pragma once

#include <QObject>
#include <QString>

namespace zeph {

/// What the main window's frame reads from the navigation state.
struct NavFrameState {
    QString route = QStringLiteral("/discovery");
    /// Time of the last refused navigation (ms since the epoch); a change to non-zero shakes.
    qint64 shakeTime = 0;
    bool isVoiceFloatingWindow = false;
    friend bool operator==(const NavFrameState &, const NavFrameState &) = default;
};

/// The navigation state and the navigation service as the frame uses them: the state's route,
/// shake time and floating flag, the service's floating flag and its window-switch stream, and
/// the request to switch windows.
class MainWindowNav : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] virtual NavFrameState state() const = 0;
    /// The navigation service's floating flag (read by code without the state).
    [[nodiscard]] virtual bool isVoiceFloatingWindow() const = 0;
    /// Asks to show the floating voice window (true) or the main window (false).
    virtual void changeWindow(bool floating) = 0;

Q_SIGNALS:
    void stateChanged(const zeph::NavFrameState &state);
    /// The service's floating flag changed.
    void windowSwitched(bool floating);
};

/// A navigation state kept here, for the frame until the application's navigation state
/// holder takes over, and for tests and the gallery.
class LocalMainWindowNav final : public MainWindowNav {
    Q_OBJECT

public:
    using MainWindowNav::MainWindowNav;

    [[nodiscard]] NavFrameState state() const override { return m_state; }
    [[nodiscard]] bool isVoiceFloatingWindow() const override { return m_state.isVoiceFloatingWindow; }
    void changeWindow(bool floating) override;
    /// Publishes `state`; an equal state is dropped.
    void setState(const NavFrameState &state);

private:
    NavFrameState m_state;
};

} // namespace zeph
