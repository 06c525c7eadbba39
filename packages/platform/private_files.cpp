#include "platform/private_files.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool ensurePrivateFolder(const QString &folder)
{
    if (!QDir().mkpath(folder)) {
        return false;
    }
    return ::chmod(QFile::encodeName(folder).constData(), 0700) == 0;
}

QByteArray readSmallFile(const QString &path, qsizetype limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.read(limit);
}

PublishResult publishPrivateFile(const QString &path, const QByteArray &content, bool replace)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data()); // created 0600
    if (fd < 0) {
        return PublishResult::failed;
    }
    bool ok = ::fchmod(fd, 0600) == 0;
    for (qsizetype done = 0; ok && done < content.size();) {
        const ssize_t n = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        done += n > 0 ? n : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    PublishResult result = ok ? PublishResult::written : PublishResult::failed;
    if (ok) {
        if (replace) {
            result = ::rename(temporary.constData(), target.constData()) == 0 ? PublishResult::written : PublishResult::failed;
        } else if (::link(temporary.constData(), target.constData()) != 0) {
            result = errno == EEXIST ? PublishResult::alreadyThere : PublishResult::failed;
        }
    }
    ::unlink(temporary.constData()); // after a rename the name is already gone
    return result;
}

} // namespace platform
