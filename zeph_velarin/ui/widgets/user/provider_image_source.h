#pragma once

#include "ui/widgets/user/image_source.h"

namespace zeph {

class ImageDataProvider;

/// Cached pictures over the `ImageDataProvider` it is given.
class ProviderImageSource final : public ImageSource {
public:
    explicit ProviderImageSource(ImageDataProvider &provider);

    [[nodiscard]] QString cachedPath(const QString &url) const override;
    void cache(const ImageCacheType &type, const QString &url, QObject *context,
               std::function<void(const QString &path)> done) override;
    void reportFileMissing(const QString &url, const ImageCacheType &type) override;

private:
    ImageDataProvider &m_provider;
};

} // namespace zeph
