#include "data/data/account/update_avatar_service.h"

#include "data/data/account/image_upload_provider.h"
#include "data/data/account/settings_provider.h"
#include "etc/error/error_service.h"
#include "http_api/app_http_client.h"
#include "logging/logger.h"
#include "service/media/image_cropper_config.h"
#include "service/path/path_service.h"
#include "env_service/env_service.h"
#include "service/app_setting/app_setting_service.h"

#include <QDir>
#include <QHostAddress>
#include <QImage>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace zeph {

namespace {

const logging::Logger &log()
{
    static const logging::Logger logger(QStringLiteral("UpdateInfoService"));
    return logger;
}

QString textOf(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace

UpdateAvatarService::UpdateAvatarService(ImageUploadProvider &uploads, SettingsProvider &settings)
    : m_uploads(uploads)
    , m_settings(settings)
{
}

UpdateAvatarService &UpdateAvatarService::instance()
{
    static UpdateAvatarService service(ImageUploadProvider::instance(), SettingsProvider::instance());
    return service;
}

QCoro::Task<QString> UpdateAvatarService::sandboxFolder()
{
    if (m_sandbox.isEmpty()) {
        PathService paths;
        if (paths.sandboxDirPath().isEmpty()) {
            QCoro::Task<> ensure = paths.ensure();
            co_await std::move(ensure);
        }
        m_sandbox = paths.sandboxDirPath();
    }
    const QString folder = m_sandbox; // a copy: co_return of a member would move out of it
    co_return folder;
}

QCoro::Task<UpdateAvatarResult> UpdateAvatarService::updateAvatarFromCropperConfig(QSizeF size, QString path)
{
    std::exception_ptr failure;
    try {
        const double k = std::min(size.width() / kViewSide, size.height() / kViewSide);
        if (!(k > 0)) {
            throw std::invalid_argument("picture has no size");
        }
        const ImageCropperConfig config{QSizeF(0, 0), 1 / k, QSizeF(kViewSide, kViewSide), path};
        QCoro::Task<QString> folderTask = sandboxFolder();
        // Awaited on its own: GCC 12 mishandles temporaries of an expression holding co_await.
        const QString folder = co_await std::move(folderTask);
        const QString output = QDir(folder).filePath(QStringLiteral("zeph_image.webp"));
        QCoro::Task<std::optional<UploadImageDetail>> upload =
            m_uploads.uploadImageForCorp(config, output, QSizeF(kOutputSide, kOutputSide), UploadImageType::avatar);
        const std::optional<UploadImageDetail> detail = co_await std::move(upload);
        if (!detail) {
            co_return UpdateAvatarResult{};
        }
        QCoro::Task<SetInfoByNameRet> set = m_settings.setInfoByName(UpdateInfoType::avatar, detail->path);
        const SetInfoByNameRet answer = co_await std::move(set);
        if (!answer.success) {
            co_return UpdateAvatarResult{};
        }
        co_return UpdateAvatarResult{output, true};
    } catch (...) {
        failure = std::current_exception();
    }
    log().fine(textOf(failure));
    co_return UpdateAvatarResult{};
}

QCoro::Task<UpdateAvatarResult> UpdateAvatarService::updateAvatarFromDisk(QString path, QSizeF size)
{
    QCoro::Task<UpdateAvatarResult> update = updateAvatarFromCropperConfig(size, path);
    co_return co_await std::move(update);
}

bool UpdateAvatarService::acceptsNetAddress(const QUrl &url, const QStringList &hosts, bool localSwitches)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) {
        return false;
    }
    const QString host = url.host().toLower();
    const bool loopback = host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
    if (localSwitches && loopback && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))) {
        return true;
    }
    if (url.scheme() != QLatin1String("https")) {
        return false;
    }
    return std::any_of(hosts.begin(), hosts.end(), [&](const QString &listed) { return listed.compare(host, Qt::CaseInsensitive) == 0; });
}

QCoro::Task<UpdateAvatarResult> UpdateAvatarService::updateAvatarFromNet(QString url)
{
    const QUrl parsed(url);
    if (parsed.host().isEmpty()) {
        ErrorService::error(std::invalid_argument(("wx url error:" + url).toStdString()));
        co_return UpdateAvatarResult{};
    }
    if (!acceptsNetAddress(parsed, AppSettingService::instance().avatarHosts(), env_service::EnvService::enabledLocal())) {
        ErrorService::error(std::invalid_argument(("avatar address refused: " + parsed.toString(QUrl::RemoveQuery)).toStdString()));
        co_return UpdateAvatarResult{};
    }
    const qint64 maxBytes = m_maxNetBytes;
    std::exception_ptr failure;
    try {
        QCoro::Task<http_api::HttpResponse> get = http_api::AppHttpClientMixin::sendGet(parsed);
        const http_api::HttpResponse response = co_await std::move(get);
        if (response.statusCode != 200) {
            co_return UpdateAvatarResult{};
        }
        if (response.body.size() > maxBytes) {
            throw std::runtime_error(("picture of " + std::to_string(response.body.size()) + " bytes is over the limit").c_str());
        }
        QSize size;
        {
            // Decoded before anything is written; only the size is kept.
            const QImage picture = QImage::fromData(response.body);
            if (picture.isNull()) {
                throw std::runtime_error("not a picture");
            }
            size = picture.size();
        }
        QCoro::Task<QString> folderTask = sandboxFolder();
        const QString folder = co_await std::move(folderTask);
        const QString file = QDir(folder).filePath(QStringLiteral("tempUpdateAvatar"));
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(response.body) != response.body.size() || !out.commit()) {
            throw std::runtime_error(("cannot write " + file).toStdString());
        }
        QCoro::Task<UpdateAvatarResult> update = updateAvatarFromDisk(file, QSizeF(size));
        co_return co_await std::move(update);
    } catch (...) {
        failure = std::current_exception();
    }
    log().fine(textOf(failure));
    ErrorService::error(failure, textOf(failure));
    co_return UpdateAvatarResult{};
}

} // namespace zeph
