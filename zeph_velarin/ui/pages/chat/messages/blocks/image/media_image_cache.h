#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSize>

#include <functional>
#include <list>
#include <optional>

namespace zeph {

/// Decodes timeline pictures off the UI thread at their decode size and keeps them in one
/// bounded, least-recently-used cache shared by every row. Decoding is refused above 256 MB;
/// an undecodable picture is reported once per path.
class MediaImageCache final : public QObject {
    Q_OBJECT
public:
    enum class Outcome { image, animated, missing, failed };
    struct Result {
        Outcome outcome = Outcome::failed;
        QImage image;
    };

    [[nodiscard]] static MediaImageCache &instance();

    /// A decoded picture already cached for this path and size.
    [[nodiscard]] std::optional<QImage> cached(const QString &path, QSize size);
    /// Decodes on a worker (once for concurrent asks of the same key) and calls `done` on the UI
    /// thread while `receiver` lives. A cached picture answers at once.
    void request(const QString &path, QSize size, QObject *receiver, std::function<void(const Result &)> done);
    /// Decodes on the calling thread: a picture no larger than `size` (an invalid size: whole),
    /// never scaled up, with the allocation limit.
    [[nodiscard]] static Result decode(const QString &path, QSize size);

    /// True the first time a path is found missing: the thumbnail is asked for again once per
    /// path, however many rows show it.
    bool firstMissing(const QString &path);

    void clear();
    void setByteLimit(qint64 bytes);
    [[nodiscard]] qint64 byteLimit() const { return m_limit; }
    [[nodiscard]] qint64 bytes() const { return m_bytes; }
    [[nodiscard]] int entries() const { return int(m_entries.size()); }
    /// Decodes started since the process began (for measurements).
    [[nodiscard]] quint64 decodes() const { return m_decodes; }

private:
    MediaImageCache() = default;
    struct Entry {
        QString key;
        QImage image;
    };
    struct Waiter {
        QPointer<QObject> receiver;
        std::function<void(const Result &)> done;
    };
    void store(const QString &key, const QImage &image);
    void finish(const QString &key, const QString &path, const Result &result);

    std::list<Entry> m_entries; ///< most recent first
    QHash<QString, std::list<Entry>::iterator> m_index;
    QHash<QString, QList<Waiter>> m_pending;
    QSet<QString> m_reported;
    QSet<QString> m_missing;
    qint64 m_limit = 96LL * 1024 * 1024;
    qint64 m_bytes = 0;
    quint64 m_decodes = 0;
};

} // namespace zeph
