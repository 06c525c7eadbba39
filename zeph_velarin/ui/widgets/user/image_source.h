#pragma once

#include "service/media/image_cache_type.h"

#include <QObject>
#include <QString>

#include <functional>

namespace zeph {

/// What cached pictures need of the image file cache.
class ImageSource {
public:
    virtual ~ImageSource();

    /// The local file of `url` known in this run; "" when not cached.
    [[nodiscard]] virtual QString cachedPath(const QString &url) const = 0;
    /// Downloads `url` into the cache and calls `done` with its local file ("" on failure), unless
    /// `context` is gone by then.
    virtual void cache(const ImageCacheType &type, const QString &url, QObject *context,
                       std::function<void(const QString &path)> done) = 0;
    /// The file of `url` was not found on disk: drop the entry so the next display downloads again.
    virtual void reportFileMissing(const QString &url, const ImageCacheType &type) = 0;

    /// A source that caches nothing and never downloads: for a view given no pictures.
    [[nodiscard]] static ImageSource &none();

    /// The replacement set with `setCurrent`, else the application's (`setApplicationSource`),
    /// else one that caches nothing.
    [[nodiscard]] static ImageSource &current();
    /// Replaces the current source (null restores the application's); the caller keeps ownership.
    static void setCurrent(ImageSource *source);
    /// The application's source (the start-up code installs the session's image cache); the
    /// caller keeps ownership.
    static void setApplicationSource(ImageSource *source);
};

} // namespace zeph
