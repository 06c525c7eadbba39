#pragma once

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

namespace zeph {

class DownloadService;

/// Short audio files in a folder shared by all users: <sandbox>/audio_v1/<md5 of the URL> plus
/// the URL path's extension.
class CacheDataProvider {
public:
    explicit CacheDataProvider(DownloadService &downloads);
    [[nodiscard]] static CacheDataProvider &instance();

    /// The local file of the sound; "" when it could not be had.
    QCoro::Task<QString> cache(QString url);

    [[nodiscard]] static QString cacheKey(const QString &url);
    /// ".<ext>" from the last dot of the URL path's last segment when the extension is 1 to 5
    /// letters or digits; "" otherwise.
    [[nodiscard]] static QString extension(const QString &url);
    [[nodiscard]] static QString filePath(const QString &url);

private:
    DownloadService &m_downloads;
    QHash<QString, QString> m_paths;
};

} // namespace zeph
