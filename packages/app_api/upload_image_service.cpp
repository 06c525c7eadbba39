#include "app_api/upload_image_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QString UploadImageService::uploadPath(UploadImageType type)
{
    switch (type) {
    case UploadImageType::avatar: return QStringLiteral("/upload/getUserAvatarPreSignUrl");
    case UploadImageType::banner: return QStringLiteral("/upload/getUserBannerPreSignUrl");
    case UploadImageType::areaAvatar: return QStringLiteral("/upload/getAreaAvatarPreSignUrl");
    case UploadImageType::areaBanner: return QStringLiteral("/upload/getAreaBannerPreSignUrl");
    case UploadImageType::sticker: return QStringLiteral("/upload/getStickerPreSignUrl");
    }
    return QStringLiteral("/upload/getUserAvatarPreSignUrl");
}

QCoro::Task<ApiResponse> UploadImageService::getUploadUrl(UploadImageType type, QString uid, QString signature) const
{
    Call request = Call::make("POST", "", DataKind::map);
    request.path = uploadPath(type);
    return call(request.withBody(Json::object()).withUser(uid, signature));
}

} // namespace app_api
