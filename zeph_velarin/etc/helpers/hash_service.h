#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

/// MD5 digests of files, read as a stream so big files never sit in memory.
class HashService {
public:
    [[nodiscard]] static HashService &instance();

    /// 32 lower-case hex digits, computed off the UI thread; throws std::runtime_error when the
    /// file cannot be read.
    [[nodiscard]] QCoro::Task<QString> genMD5(QString path);
    /// The same digest on the calling thread; nullopt when the file cannot be read.
    [[nodiscard]] static std::optional<QString> md5OfFile(const QString &path);

private:
    HashService() = default;
};

} // namespace zeph
