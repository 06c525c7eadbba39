#include "platform/running_programs.h"

#include "platform/x11_window_titles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <unistd.h>

namespace platform {

QString RunningPrograms::titleOf(const QString &windowText)
{
    return windowText.mid(windowText.lastIndexOf(QLatin1Char('-')) + 1).trimmed();
}

ProcRunningPrograms::ProcRunningPrograms(QString procRoot, std::function<QHash<qint64, QString>()> windowTitles)
    : m_procRoot(std::move(procRoot))
    , m_windowTitles(windowTitles ? std::move(windowTitles) : &x11WindowTitlesByPid)
{
}

QList<RunningProgram> ProcRunningPrograms::list()
{
    QList<RunningProgram> programs;
    QSet<QString> seen;
    const QHash<qint64, QString> titles = m_windowTitles();
    const QDir proc(m_procRoot);
    const uint self = getuid();
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        entry.toLongLong(&numeric);
        if (!numeric) {
            continue;
        }
        const QFileInfo info(proc.filePath(entry));
        if (m_procRoot == QLatin1String("/proc") && info.ownerId() != self) {
            continue;
        }
        const QString target = QFileInfo(proc.filePath(entry + QStringLiteral("/exe"))).symLinkTarget();
        if (target.isEmpty() || target.startsWith(QLatin1String("/usr/lib")) || target.startsWith(QLatin1String("/usr/libexec"))
            || target.startsWith(QLatin1String("/usr/sbin"))) {
            continue;
        }
        const QString exe = QFileInfo(target).fileName();
        const auto title = titles.constFind(entry.toLongLong());
        // With a window system, programs are offered by their windows; without one, all count.
        if (exe.isEmpty() || seen.contains(exe) || (!titles.isEmpty() && title == titles.cend())) {
            continue;
        }
        seen.insert(exe);
        programs.append(RunningProgram{exe, title == titles.cend() ? QFileInfo(exe).completeBaseName() : titleOf(*title),
                                       title != titles.cend()});
    }
    return programs;
}

std::unique_ptr<RunningPrograms> createRunningPrograms() { return std::make_unique<ProcRunningPrograms>(); }

} // namespace platform
