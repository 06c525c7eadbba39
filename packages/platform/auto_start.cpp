#include "platform/auto_start.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>

namespace platform {

XdgAutoStart::XdgAutoStart(QString name, QString configDir)
    : m_name(std::move(name))
    , m_configDir(std::move(configDir))
{
}

void XdgAutoStart::initAutoStart(const QString &executablePath) { m_executable = executablePath; }

QString XdgAutoStart::entryPath() const
{
    const QString config = m_configDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                                 : m_configDir;
    return QDir(config).filePath(QStringLiteral("autostart/") + m_name + QStringLiteral(".desktop"));
}

QString XdgAutoStart::entryText(const QString &executablePath)
{
    // Inside a quoted Exec argument these four characters must be escaped with a backslash.
    QString quoted;
    for (const QChar c : executablePath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        }
        if (c == QLatin1Char('%')) {
            quoted += QLatin1Char('%');
        }
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            continue;
        }
        quoted += c;
    }
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Wendro\nExec=\"") + quoted
         + QStringLiteral("\"\nX-GNOME-Autostart-enabled=true\n");
}

QCoro::Task<> XdgAutoStart::setAutoStart(bool enabled)
{
    const QString path = entryPath();
    if (!enabled) {
        QFile::remove(path);
        co_return;
    }
    if (m_executable.isEmpty()) {
        throw std::runtime_error("no executable to start at login");
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("cannot write the autostart entry");
    }
    file.write(entryText(m_executable).toUtf8());
    if (!file.commit()) {
        throw std::runtime_error("cannot write the autostart entry");
    }
    co_return;
}

QCoro::Task<bool> XdgAutoStart::autoStart()
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly)) {
        co_return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    co_return !text.contains(QLatin1String("\nHidden=true")) && !text.contains(QLatin1String("X-GNOME-Autostart-enabled=false"));
}

std::unique_ptr<AutoStart> createAutoStart() { return std::make_unique<XdgAutoStart>(); }

} // namespace platform
