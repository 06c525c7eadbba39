#include "ui/widgets/user/image_source.h"

namespace zeph {

namespace {
ImageSource *g_currentImageSource = nullptr;
ImageSource *g_applicationImageSource = nullptr;

/// Until a source is installed: nothing is cached and downloads never start.
class NoImageSource final : public ImageSource {
public:
    [[nodiscard]] QString cachedPath(const QString &) const override { return {}; }
    void cache(const ImageCacheType &, const QString &, QObject *, std::function<void(const QString &path)>) override {}
    void reportFileMissing(const QString &, const ImageCacheType &) override {}
};
} // namespace

ImageSource::~ImageSource()
{
    if (g_currentImageSource == this) {
        g_currentImageSource = nullptr;
    }
    if (g_applicationImageSource == this) {
        g_applicationImageSource = nullptr;
    }
}

ImageSource &ImageSource::none()
{
    static auto *nothing = new NoImageSource;
    return *nothing;
}

ImageSource &ImageSource::current()
{
    if (g_currentImageSource != nullptr) {
        return *g_currentImageSource;
    }
    if (g_applicationImageSource != nullptr) {
        return *g_applicationImageSource;
    }
    return none();
}

void ImageSource::setApplicationSource(ImageSource *source)
{
    g_applicationImageSource = source;
}

void ImageSource::setCurrent(ImageSource *source)
{
    g_currentImageSource = source;
}

} // namespace zeph
