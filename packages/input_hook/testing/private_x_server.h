#pragma once

#include <QString>

#include <sys/types.h>

namespace input_hook::testing {

/// An Xvfb server of the test's own: it picks a free display itself (-displayfd), so tests
/// running side by side never share one; stopped when this goes away.
class PrivateXServer {
public:
    /// A screen of `width` × `height` pixels (24-bit colour), on display `:display` when one is
    /// given (a driver kept to a range of displays), else on a free one.
    explicit PrivateXServer(int width = 640, int height = 480, int display = -1);
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    /// ":N" once the server is up; empty when it could not start.
    [[nodiscard]] const QString &displayName() const { return m_display; }
    [[nodiscard]] bool isRunning() const { return !m_display.isEmpty(); }
    /// The server's process, for a driver that sets its priority.
    [[nodiscard]] pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    QString m_display;
};

} // namespace input_hook::testing
