#pragma once

#include "app_api/api_bases.h"
#include "app_api/upload_image_type.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Pre-signed upload addresses for images.
class UploadImageService final : public ApiBaseV1 {
public:
    [[nodiscard]] static QString uploadPath(UploadImageType type);
    [[nodiscard]] QCoro::Task<ApiResponse> getUploadUrl(UploadImageType type, QString uid, QString signature) const;
};

} // namespace app_api
