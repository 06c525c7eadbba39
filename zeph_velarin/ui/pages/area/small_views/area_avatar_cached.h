#pragma once

#include <QWidget>

#include <functional>

namespace zeph {

class CacheImage;
class ImageSource;

/// An area's avatar from the area-avatar image cache at a size; while the picture is missing
/// (or for an empty address) the placeholder shows, by default the empty area icon of that size.
class AreaAvatarCached final : public QWidget {
    Q_OBJECT
public:
    AreaAvatarCached(QString url, qreal size, std::function<QWidget *()> placeholder, qreal radius,
                     QWidget *parent, ImageSource &images);
    [[nodiscard]] CacheImage *image() const { return m_image; }

private:
    CacheImage *m_image;
};

} // namespace zeph
