#pragma once

#include <QString>

#include <functional>

namespace launcher {

/// Starts the client program beside the launcher and ends. Only when that start fails is the
/// network stack tested; this platform has no repair of its own, so a failing test is only
/// logged. A client that still cannot start is reported to the user and ends with a failure.
class Launcher {
public:
    struct Hooks {
        /// Starts a program by absolute path, detached; false when it did not start.
        std::function<bool(const QString &program)> start;
        /// Tells the user (a dialog where there is a display, else standard error).
        std::function<void(const QString &title, const QString &text)> tell;
        std::function<void(const QString &line)> log;
    };

    static constexpr const char *kClientName = "wendro";

    Launcher(QString ownFolder, Hooks hooks);

    /// The exit code: 0 when the client started, 1 when it could not be started.
    int run();

    [[nodiscard]] QString clientProgram() const;
    [[nodiscard]] static bool networkSelfTest();

private:
    bool startMainProgram();
    void repairNetworkStack();

    QString m_folder;
    Hooks m_hooks;
};

} // namespace launcher
