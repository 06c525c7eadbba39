#include "data/data/account/image_upload_provider.h"

#include "app_api/upload_image_service.h"
#include "service/account/auth_data_provider.h"
#include "json_qt/json_qt.h"
#include "service/media/image_service.h"

#include <stdexcept>

namespace zeph {

ImageUploadProvider::ImageUploadProvider(ImageService &images)
    : m_images(images)
{
}

ImageUploadProvider &ImageUploadProvider::instance()
{
    static ImageUploadProvider provider(ImageService::instance());
    return provider;
}

QCoro::Task<std::optional<UploadImageDetail>> ImageUploadProvider::uploadImageForCorp(ImageCropperConfig config,
                                                                                      QString outputPath,
                                                                                      QSizeF outputSize,
                                                                                      UploadImageType type)
{
    const AuthDataProvider &auth = AuthDataProvider::instance();
    QCoro::Task<http_api::ApiResponse> ask = app_api::UploadImageService().getUploadUrl(type, auth.uid(), auth.signature());
    const http_api::ApiResponse answer = co_await std::move(ask);
    const json_qt::Json data = answer.data.value_or(json_qt::Json());
    const QString url = json_qt::textOr(data, "url", QString());
    const QString path = json_qt::textOr(data, "path", QString());
    if (!answer.status || url.isEmpty()) {
        throw std::runtime_error(("no upload address: " + answer.message).toStdString());
    }
    QCoro::Task<QByteArray> upload = m_images.cropUploadFile(config, outputPath, outputSize, url);
    const QByteArray bytes = co_await std::move(upload);
    if (bytes.isEmpty()) {
        co_return std::nullopt;
    }
    co_return UploadImageDetail{path};
}

QCoro::Task<std::optional<UploadImageDetail>> ImageUploadProvider::uploadImageByByte(FileHandle file)
{
    const AuthDataProvider &auth = AuthDataProvider::instance();
    std::optional<http_api::ApiResponse> answer;
    try {
        QCoro::Task<http_api::ApiResponse> ask =
            app_api::UploadImageService().getUploadUrl(UploadImageType::sticker, auth.uid(), auth.signature());
        answer = co_await std::move(ask);
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
    const json_qt::Json data = answer->data.value_or(json_qt::Json());
    const QString url = json_qt::textOr(data, "url", QString());
    const QString path = json_qt::textOr(data, "path", QString());
    if (!answer->status || url.isEmpty()) {
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QByteArray>> upload = m_images.resizeUploadFile(file, url);
    const std::optional<QByteArray> bytes = co_await std::move(upload);
    if (!bytes) {
        co_return std::nullopt;
    }
    co_return UploadImageDetail{path};
}

} // namespace zeph
