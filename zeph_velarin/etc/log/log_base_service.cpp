#include "etc/log/log_base_service.h"

#include "logging/log_file_sink.h"
#include "logging/logger.h"
#include "service/path/path_service.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace zeph {

LogBaseService &LogBaseService::instance()
{
    static LogBaseService service;
    return service;
}

QCoro::Task<> LogBaseService::initFile(QString path)
{
    logging::RootLogger::instance().setLevel(logging::Level::warning);
    if (!m_sink) {
        m_sink = std::make_unique<logging::LogFileSink>(path);
    }
    co_return;
}

QString LogBaseService::enterLogPath() const
{
    return QDir(PathService().sandboxDirPath()).filePath(QStringLiteral("zephEnter.log"));
}

void LogBaseService::writeEnter(const QString &text)
{
    const QString path = enterLogPath();
    PathService::ensureFileDirSync(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    }
}

void LogBaseService::resetForTest()
{
    m_sink.reset();
}

} // namespace zeph
