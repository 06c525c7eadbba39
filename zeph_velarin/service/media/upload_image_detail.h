#pragma once

#include "app_api/upload_image_type.h"

#include <QString>

namespace zeph {

/// The kinds of picture that are uploaded; each has its own pre-sign endpoint.
using UploadImageType = app_api::UploadImageType;

/// Where an uploaded image is stored on the server.
struct UploadImageDetail {
    QString path;
    friend bool operator==(const UploadImageDetail &, const UploadImageDetail &) = default;
};

} // namespace zeph
