#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace zeph {

/// The discovery banners' pictures, decoded at the size they are shown and kept in a small
/// process-wide cache, with the blurred band under a small banner's caption made once per
/// picture and size.
class BannerPictures {
public:
    /// The file at `path` scaled to cover `size` and cropped at the edges; null when unreadable.
    [[nodiscard]] static QImage cover(const QString &path, QSize size);
    /// The bottom `bandHeight` rows of the covered picture, blurred (a Gaussian of about 7).
    [[nodiscard]] static QImage blurredBand(const QString &path, QSize size, int bandHeight);
    /// How many blurred bands were made so far.
    [[nodiscard]] static int blursMade();
    /// Bytes of the pictures held now.
    [[nodiscard]] static qint64 heldBytes();
    static void clear();
};

} // namespace zeph
