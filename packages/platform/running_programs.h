#pragma once

#include "platform/top_level_windows.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {

/// A running program with a window: `exe` is its file name or its full path as the list says
/// ("" when its process could not be opened), `title` the window text after its last "-".
struct RunningProgram {
    QString exe;
    QString title;
    bool visible = false;
    friend bool operator==(const RunningProgram &, const RunningProgram &) = default;
};
using ProcessItem = RunningProgram;

/// Lists the programs running now (file names).
class RunningPrograms {
public:
    virtual ~RunningPrograms() = default;
    [[nodiscard]] virtual QList<RunningProgram> list() = 0;

    /// "a - b - Title " gives "Title".
    [[nodiscard]] static QString titleOf(const QString &windowText);
};

/// The programs behind the session's top-level windows, one per title, as the accompaniment
/// picker and game detection want them; every listing is also published as a pair of
/// (included, all) with full paths.
class WindowPrograms final : public QObject, public RunningPrograms {
    Q_OBJECT
public:
    /// Is a window (its cut title, its program's file name) one of the known games?
    using WhiteList = std::function<bool(const QString &title, const QString &fileName)>;

    explicit WindowPrograms(std::unique_ptr<TopLevelWindows> windows,
                            QStringList systemPrefixes = defaultSystemPrefixes(), QObject *parent = nullptr);

    void setWhiteList(WhiteList whiteList) { m_whiteList = std::move(whiteList); }

    /// The included programs by file name; emits `processesListed`.
    [[nodiscard]] QList<ProcessItem> getNowProcessTitleAndExe();
    [[nodiscard]] QList<RunningProgram> list() override { return getNowProcessTitleAndExe(); }
    /// The owner of a window; 0 when unknown.
    [[nodiscard]] qint64 getPidFromWindowId(quint64 windowId);
    /// Visible top-level windows with a title.
    [[nodiscard]] QList<TopLevelWindow> titledVisibleWindows();

    /// System programs, never offered: "/usr/lib", "/usr/libexec", "/usr/sbin".
    [[nodiscard]] static QStringList defaultSystemPrefixes();
    /// Music players kept even without a visible window, by exact file name.
    [[nodiscard]] static const QStringList &musicPlayers();

signals:
    /// Every listing: (included, all), both with full paths.
    void processesListed(const QList<platform::ProcessItem> &included, const QList<platform::ProcessItem> &all);

private:
    [[nodiscard]] bool isSystemProgram(const QString &path) const;

    std::unique_ptr<TopLevelWindows> m_windows;
    QStringList m_systemPrefixes;
    WhiteList m_whiteList;
};

/// The session's programs (X11 windows and /proc).
[[nodiscard]] std::unique_ptr<WindowPrograms> createRunningPrograms();

} // namespace platform
