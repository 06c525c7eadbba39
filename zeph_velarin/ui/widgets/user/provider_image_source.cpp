#include "ui/widgets/user/provider_image_source.h"

#include "data/data/media_cache/image_data_provider.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

namespace zeph {

namespace {
QCoro::Task<> deliver(QCoro::Task<QString> task, QPointer<QObject> context, std::function<void(const QString &)> done)
{
    QString path;
    try {
        path = co_await std::move(task);
    } catch (...) {
        path.clear();
    }
    if (context && done) {
        done(path);
    }
}
} // namespace

ProviderImageSource::ProviderImageSource(ImageDataProvider &provider)
    : m_provider(provider)
{
}

QString ProviderImageSource::cachedPath(const QString &url) const
{
    return m_provider.getCacheSync(url);
}

void ProviderImageSource::cache(const ImageCacheType &type, const QString &url, QObject *context,
                                std::function<void(const QString &)> done)
{
    deliver(m_provider.cache(type, url), QPointer<QObject>(context), std::move(done));
}

void ProviderImageSource::reportFileMissing(const QString &url, const ImageCacheType &type)
{
    m_provider.reportFileMissing(url, type);
}

} // namespace zeph
