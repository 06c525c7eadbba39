#pragma once

#include "service/media/image_cropper_config.h"
#include "service/media/upload_image_type.h"

#include <QSizeF>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

class ImageService;

/// Uploads pictures for the signed-in user: asks the service for a pre-signed address of the
/// kind, then crops, converts and puts the picture there.
class ImageUploadProvider {
public:
    explicit ImageUploadProvider(ImageService &images);
    [[nodiscard]] static ImageUploadProvider &instance();

    /// The server-side path of the uploaded picture, or nothing when nothing was uploaded.
    /// Throws when no address is given or the crop or the upload fails.
    QCoro::Task<std::optional<UploadImageDetail>> uploadImageForCorp(ImageCropperConfig config, QString outputPath,
                                                                     QSizeF outputSize, UploadImageType type);

private:
    ImageService &m_images;
};

} // namespace zeph
