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
    const QString text = QString::fromUtf8(file.read(1 << 16));
    co_return entryStarts(text, m_executable);
}

QString XdgAutoStart::execProgram(const QString &execValue)
{
    const QString value = execValue.trimmed();
    if (!value.startsWith(QLatin1Char('"'))) {
        return value.section(QLatin1Char(' '), 0, 0);
    }
    QString program;
    for (qsizetype i = 1; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            program += value[++i];
        } else if (c == QLatin1Char('"')) {
            return program;
        } else {
            program += c;
        }
    }
    return {}; // no closing quote
}

bool XdgAutoStart::entryStarts(const QString &entryText, const QString &executablePath)
{
    if (executablePath.isEmpty()) {
        return false;
    }
    bool inEntry = false;
    bool startsThis = false;
    bool turnedOff = false;
    for (const QString &raw : entryText.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inEntry || equals < 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Exec")) {
            // "%%" in a quoted Exec argument stands for one "%".
            startsThis = execProgram(value).replace(QStringLiteral("%%"), QStringLiteral("%")) == executablePath;
        } else if ((key == QLatin1String("Hidden") && value == QLatin1String("true"))
                   || (key == QLatin1String("X-GNOME-Autostart-enabled") && value == QLatin1String("false"))) {
            turnedOff = true;
        }
    }
    return startsThis && !turnedOff;
}

std::unique_ptr<AutoStart> createAutoStart() { return std::make_unique<XdgAutoStart>(); }

} // namespace platform
