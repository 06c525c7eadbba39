#include "ui/pages/chat/messages/blocks/image/media_image_cache.h"

#include "etc/helpers/background_pool.h"
#include "logging/logger.h"

#include <QFileInfo>
#include <QFuture>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace zeph {
namespace {

const logging::Logger kMediaCacheLog(QStringLiteral("media.image"));
constexpr int kAllocationLimitMb = 256;

QString mediaCacheKeyOf(const QString &path, QSize size)
{
    return path + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
}

} // namespace

MediaImageCache &MediaImageCache::instance()
{
    static auto *cache = new MediaImageCache; // lives with the process: workers may still answer
    return *cache;
}

MediaImageCache::Result MediaImageCache::decode(const QString &path, QSize size)
{
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return {Outcome::missing, {}};
    }
    QImageReader reader(path);
    reader.setAllocationLimit(kAllocationLimitMb);
    reader.setAutoTransform(true);
    if (reader.supportsAnimation() && reader.imageCount() > 1) {
        return {Outcome::animated, {}};
    }
    const QSize natural = reader.size();
    if (size.isValid() && natural.isValid() && !natural.isEmpty()) {
        // Keep the file's own proportions (a thumbnail may differ from the announced size) and
        // never enlarge.
        const double r = std::min(1.0, std::max(double(size.width()) / natural.width(), double(size.height()) / natural.height()));
        if (r < 1.0) {
            reader.setScaledSize(QSize(std::max(1, int(natural.width() * r)), std::max(1, int(natural.height() * r))));
        }
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return {Outcome::failed, {}};
    }
    return {Outcome::image, std::move(image)};
}

std::optional<QImage> MediaImageCache::cached(const QString &path, QSize size)
{
    const auto it = m_index.constFind(mediaCacheKeyOf(path, size));
    if (it == m_index.constEnd()) {
        return std::nullopt;
    }
    m_entries.splice(m_entries.begin(), m_entries, *it);
    return m_entries.front().image;
}

void MediaImageCache::request(const QString &path, QSize size, QObject *receiver, std::function<void(const Result &)> done)
{
    const QString key = mediaCacheKeyOf(path, size);
    if (auto image = cached(path, size)) {
        done(Result{Outcome::image, *image});
        return;
    }
    auto &waiters = m_pending[key];
    waiters.append(Waiter{receiver, std::move(done)});
    if (waiters.size() > 1) {
        return;
    }
    ++m_decodes;
    QtConcurrent::run(&backgroundPool(), [path, size] { return decode(path, size); })
        .then(this, [this, key, path](const Result &result) { finish(key, path, result); });
}

void MediaImageCache::finish(const QString &key, const QString &path, const Result &result)
{
    if (result.outcome == Outcome::image) {
        store(key, result.image);
    } else if (result.outcome == Outcome::failed && !m_reported.contains(path)) {
        m_reported.insert(path);
        kMediaCacheLog.warning(QStringLiteral("cannot decode picture ") + path);
    }
    const auto waiters = m_pending.take(key);
    for (const auto &waiter : waiters) {
        if (waiter.receiver && waiter.done) {
            waiter.done(result);
        }
    }
}

void MediaImageCache::store(const QString &key, const QImage &image)
{
    if (m_index.contains(key)) {
        return;
    }
    m_entries.push_front(Entry{key, image});
    m_index.insert(key, m_entries.begin());
    m_bytes += image.sizeInBytes();
    // Keep the newest even when it alone exceeds the limit: it is on screen.
    while (m_bytes > m_limit && m_entries.size() > 1) {
        const Entry &last = m_entries.back();
        m_bytes -= last.image.sizeInBytes();
        m_index.remove(last.key);
        m_entries.pop_back();
    }
}

bool MediaImageCache::firstMissing(const QString &path)
{
    if (m_missing.contains(path)) {
        return false;
    }
    m_missing.insert(path);
    return true;
}

void MediaImageCache::clear()
{
    m_entries.clear();
    m_index.clear();
    m_bytes = 0;
}

void MediaImageCache::setByteLimit(qint64 bytes)
{
    m_limit = std::max<qint64>(0, bytes);
    while (m_bytes > m_limit && !m_entries.empty()) {
        m_bytes -= m_entries.back().image.sizeInBytes();
        m_index.remove(m_entries.back().key);
        m_entries.pop_back();
    }
}

} // namespace zeph
