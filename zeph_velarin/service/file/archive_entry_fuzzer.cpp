#include "service/file/archive_service.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>

// Whatever an archive names an entry, an accepted name resolves inside the target folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QString> relative = zeph::ArchiveService::safeRelativePath(name);
    if (!relative) {
        return 0;
    }
    const QString root = QStringLiteral("/srv/target");
    const QString target = QDir::cleanPath(root + QLatin1Char('/') + *relative);
    if (target != root && !target.startsWith(root + QLatin1Char('/'))) {
        std::abort();
    }
    if (relative->split(QLatin1Char('/')).contains(QStringLiteral("..")) || relative->startsWith(QLatin1Char('/'))) {
        std::abort();
    }
    return 0;
}
