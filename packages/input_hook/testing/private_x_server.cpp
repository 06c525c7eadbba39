#include "input_hook/testing/private_x_server.h"

#include <QByteArray>
#include <QDeadlineTimer>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char **environ;

namespace input_hook::testing {

PrivateXServer::PrivateXServer(int width, int height, int display)
{
    int fds[2] = {-1, -1};
    if (::pipe(fds) != 0) {
        return;
    }
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const QByteArray fdText = QByteArray::number(fds[1]);
    const QByteArray screen = QByteArray::number(width) + 'x' + QByteArray::number(height) + "x24";
    std::vector<const char *> argv = {"Xvfb"};
    // With a display named, -displayfd still reports it once the server is ready.
    const QByteArray named = QByteArray(":") + QByteArray::number(display);
    if (display >= 0) {
        argv.push_back(named.constData());
    }
    argv.insert(argv.end(), {"-displayfd", fdText.constData(), "-nolisten", "tcp", "-noreset", "-screen", "0", screen.constData(), nullptr});
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, const_cast<char *const *>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        m_pid = -1;
        ::close(fds[0]);
        return;
    }
    QByteArray number;
    QDeadlineTimer deadline(20000);
    while (!number.endsWith('\n') && !deadline.hasExpired()) {
        pollfd readable{fds[0], POLLIN, 0};
        if (::poll(&readable, 1, int(deadline.remainingTime())) <= 0) {
            break;
        }
        char bytes[16];
        const auto got = ::read(fds[0], bytes, sizeof bytes);
        if (got <= 0) {
            break;
        }
        number.append(bytes, int(got));
    }
    ::close(fds[0]);
    if (number.endsWith('\n')) {
        m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    }
}

PrivateXServer::~PrivateXServer()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
}

} // namespace input_hook::testing
