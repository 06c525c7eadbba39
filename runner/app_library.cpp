#include "runner/app_library.h"

#include <QDir>
#include <QFileInfo>

namespace runner {

namespace {
constexpr const char *kEntryName = "wendro_app_main";
} // namespace

QString AppLibrary::fileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("app.dll");
#else
    return QStringLiteral("libapp.so");
#endif
}

QString AppLibrary::pathIn(const QString &hostDir)
{
    return QDir(hostDir).absoluteFilePath(QStringLiteral("data/") + fileName());
}

AppLibrary::AppLibrary(const QString &absolutePath)
{
    if (!QFileInfo(absolutePath).isAbsolute()) {
        m_error = QStringLiteral("the application library path is not absolute: %1").arg(absolutePath);
        return;
    }
    if (!QFileInfo::exists(absolutePath)) {
        m_error = QStringLiteral("the application library is missing: %1").arg(absolutePath);
        return;
    }
    m_library = std::make_unique<QLibrary>(absolutePath);
    if (!m_library->load()) {
        m_error = QStringLiteral("cannot load the application library: %1").arg(m_library->errorString());
        return;
    }
    m_entry = reinterpret_cast<Entry>(m_library->resolve(kEntryName));
    if (m_entry == nullptr) {
        m_error = QStringLiteral("the application library has no entry %1: %2")
                      .arg(QString::fromLatin1(kEntryName), m_library->errorString());
    }
}

} // namespace runner
