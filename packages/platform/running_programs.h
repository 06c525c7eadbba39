#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

/// A running program as the playing-state picker sees it.
struct RunningProgram {
    QString exe;   ///< the executable's file name
    QString title; ///< the window text after its last "-", trimmed; the program name without a window
    bool visible = false;
    friend bool operator==(const RunningProgram &, const RunningProgram &) = default;
};

/// Lists the programs running now.
class RunningPrograms {
public:
    virtual ~RunningPrograms() = default;
    [[nodiscard]] virtual QList<RunningProgram> list() = 0;

    /// "a - b - Title " gives "Title".
    [[nodiscard]] static QString titleOf(const QString &windowText);
};

/// Linux: the processes of /proc owned by this user (system programs under /usr/lib,
/// /usr/libexec and /usr/sbin left out), each once, by executable name. With an X11 session only
/// programs with a top-level window count, titled by it; without one every process counts,
/// titled by its program name.
class ProcRunningPrograms final : public RunningPrograms {
public:
    /// `windowTitles` gives window titles by process id (the X11 session's when empty).
    explicit ProcRunningPrograms(QString procRoot = QStringLiteral("/proc"),
                                 std::function<QHash<qint64, QString>()> windowTitles = {});
    [[nodiscard]] QList<RunningProgram> list() override;

private:
    QString m_procRoot;
    std::function<QHash<qint64, QString>()> m_windowTitles;
};

[[nodiscard]] std::unique_ptr<RunningPrograms> createRunningPrograms();

} // namespace platform
