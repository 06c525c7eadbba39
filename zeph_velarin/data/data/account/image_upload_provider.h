#pragma once

#include "service/file/file_handle.h"
#include "service/media/image_cropper_config.h"
#include "service/media/upload_image_detail.h"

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
    /// A picked sticker picture re-encoded and uploaded: the server-side path, or nothing when
    /// no address was given or the upload failed. Throws when the converter fails.
    QCoro::Task<std::optional<UploadImageDetail>> uploadImageByByte(FileHandle file);

private:
    ImageService &m_images;
};

} // namespace zeph
