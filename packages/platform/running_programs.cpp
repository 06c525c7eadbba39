#include "platform/running_programs.h"

#include <QFileInfo>
#include <QSet>

namespace platform {

QString RunningPrograms::titleOf(const QString &windowText)
{
    return windowText.mid(windowText.lastIndexOf(QLatin1Char('-')) + 1).trimmed();
}

WindowPrograms::WindowPrograms(std::unique_ptr<TopLevelWindows> windows, QStringList systemPrefixes, QObject *parent)
    : QObject(parent)
    , m_windows(std::move(windows))
    , m_systemPrefixes(std::move(systemPrefixes))
{
}

QStringList WindowPrograms::defaultSystemPrefixes()
{
    return {QStringLiteral("/usr/lib"), QStringLiteral("/usr/libexec"), QStringLiteral("/usr/sbin")};
}

const QStringList &WindowPrograms::musicPlayers()
{
    static const QStringList players = {QStringLiteral("QQMusic"), QStringLiteral("cloudmusic"), QStringLiteral("KuGou")};
    return players;
}

bool WindowPrograms::isSystemProgram(const QString &path) const
{
    const QString lower = path.toLower();
    for (const QString &prefix : m_systemPrefixes) {
        const QString folder = prefix.toLower();
        if (lower.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'))) {
            return true;
        }
    }
    return false;
}

QList<ProcessItem> WindowPrograms::getNowProcessTitleAndExe()
{
    struct Recorded {
        TopLevelWindow window;
        QString title;
        QString fileName;
        QString path;
    };
    QList<Recorded> recorded;
    QSet<QString> titles;
    for (const TopLevelWindow &window : m_windows->list()) {
        if (window.text.isEmpty()) {
            continue;
        }
        const QString title = titleOf(window.text);
        if (titles.contains(title) || window.hasParent) {
            continue;
        }
        if (window.executable && isSystemProgram(*window.executable)) {
            continue;
        }
        titles.insert(title);
        if (!window.executable) {
            recorded.append({window, title, QString(), QString()});
            continue;
        }
        recorded.append({window, title, QFileInfo(*window.executable).fileName(), *window.executable});
    }

    QList<ProcessItem> result;
    QList<ProcessItem> included;
    QList<ProcessItem> all;
    for (const Recorded &entry : std::as_const(recorded)) {
        all.append({entry.path, entry.title, true});
        const bool listed = m_whiteList && m_whiteList(entry.title, entry.fileName);
        const bool visible = entry.window.visible;
        if (listed || visible || musicPlayers().contains(entry.fileName)) {
            result.append({entry.fileName, entry.title, visible});
            included.append({entry.path, entry.title, visible});
        }
    }
    emit processesListed(included, all);
    return result;
}

qint64 WindowPrograms::getPidFromWindowId(quint64 windowId)
{
    for (const TopLevelWindow &window : m_windows->list()) {
        if (window.id == windowId) {
            return window.pid;
        }
    }
    return 0;
}

QList<TopLevelWindow> WindowPrograms::titledVisibleWindows()
{
    QList<TopLevelWindow> kept;
    for (const TopLevelWindow &window : m_windows->list()) {
        if (window.visible && !window.text.isEmpty()) {
            kept.append(window);
        }
    }
    return kept;
}

std::unique_ptr<WindowPrograms> createRunningPrograms()
{
    return std::make_unique<WindowPrograms>(std::make_unique<X11TopLevelWindows>());
}

} // namespace platform
