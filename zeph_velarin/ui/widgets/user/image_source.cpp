#include "ui/widgets/user/image_source.h"

namespace zeph {

namespace {
ImageSource *g_current = nullptr;
}

ImageSource *defaultImageSource(); // provider_image_source.cpp

ImageSource::~ImageSource()
{
    if (g_current == this) {
        g_current = nullptr;
    }
}

ImageSource &ImageSource::current()
{
    return g_current != nullptr ? *g_current : *defaultImageSource();
}

void ImageSource::setCurrent(ImageSource *source)
{
    g_current = source;
}

} // namespace zeph
