#include "ui/widgets/user/image_source.h"

namespace zeph {

namespace {
ImageSource *g_current = nullptr;
ImageSource *g_application = nullptr;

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
    if (g_current == this) {
        g_current = nullptr;
    }
    if (g_application == this) {
        g_application = nullptr;
    }
}

ImageSource &ImageSource::current()
{
    if (g_current != nullptr) {
        return *g_current;
    }
    if (g_application != nullptr) {
        return *g_application;
    }
    static auto *nothing = new NoImageSource;
    return *nothing;
}

void ImageSource::setApplicationSource(ImageSource *source)
{
    g_application = source;
}

void ImageSource::setCurrent(ImageSource *source)
{
    g_current = source;
}

} // namespace zeph
