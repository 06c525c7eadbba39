#include "ui/pages/area/area_setting/area_base_info_mixin.h"

#include "etc/helpers/background_pool.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_detail_basic/area_detail_basic_bloc.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "service/file/file_service.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/area_setting/area_change_name_wrapper.h"

#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace zeph {

namespace {

AreaBaseInfoMixin::PickFile &pickOverride()
{
    static AreaBaseInfoMixin::PickFile pick;
    return pick;
}

// Decodes the picture once: its size and a copy no larger than the crop dialog shows.
std::optional<std::pair<QSize, QImage>> decode(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (size.isValid() && (size.width() > AreaBaseInfoMixin::kPreviewSide || size.height() > AreaBaseInfoMixin::kPreviewSide)) {
        reader.setScaledSize(size.scaled(AreaBaseInfoMixin::kPreviewSide, AreaBaseInfoMixin::kPreviewSide, Qt::KeepAspectRatio));
    }
    QImage preview = reader.read();
    if (preview.isNull()) {
        return std::nullopt;
    }
    if (!size.isValid()) {
        size = preview.size();
    }
    return std::make_pair(size, preview);
}

} // namespace

void AreaBaseInfoMixin::setPickFileForTest(PickFile pick)
{
    pickOverride() = std::move(pick);
}

bool AreaBaseInfoMixin::hasImageExtension(const QString &path)
{
    const QFileInfo info(path);
    const QString name = (info.fileName().isEmpty() ? path : info.fileName()).toLower();
    static const QStringList kAllowed{QStringLiteral(".webp"), QStringLiteral(".png"), QStringLiteral(".jpg"),
                                      QStringLiteral(".jpeg"), QStringLiteral(".gif"), QStringLiteral(".bmp")};
    return std::any_of(kAllowed.begin(), kAllowed.end(), [&name](const QString &ext) { return name.endsWith(ext); });
}

QCoro::Task<std::optional<AreaBaseInfoMixin::CheckedImage>> AreaBaseInfoMixin::checkImage(QString path)
{
    if (!hasImageExtension(path)) {
        ToastService::error(kUnsupportedType);
        co_return std::nullopt;
    }
    // The size first: a picture that may not be used is never decoded.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() >= kMaxImageBytes) {
        ToastService::error(info.isFile() ? kTooLarge : kUndecodable);
        co_return std::nullopt;
    }
    QFuture<std::optional<std::pair<QSize, QImage>>> decoding =
        QtConcurrent::run(&backgroundPool(), [path] { return decode(path); });
    const std::optional<std::pair<QSize, QImage>> decoded = co_await decoding;
    if (!decoded) {
        ToastService::error(kUndecodable);
        co_return std::nullopt;
    }
    co_return CheckedImage{path, decoded->first, decoded->second};
}

QCoro::Task<std::optional<AreaBaseInfoMixin::CheckedImage>> AreaBaseInfoMixin::pickImage(QWidget *context)
{
    QPointer<QWidget> page(context);
    if (!page) {
        co_return std::nullopt;
    }
    // A short mask keeps a second click from opening a second dialog.
    auto masking = ui::showTimeoutMask(page);
    co_await std::move(masking);
    if (!page) {
        co_return std::nullopt;
    }
    std::optional<QString> path;
    if (const PickFile pick = pickOverride()) {
        auto picking = pick(page);
        path = co_await std::move(picking);
    } else {
        auto opening = FileService::instance().openImage(false);
        const std::optional<FileHandle> file = co_await std::move(opening);
        if (file) {
            path = file->path;
        }
    }
    if (!path || !page) {
        co_return std::nullopt;
    }
    auto checking = checkImage(*path);
    std::optional<CheckedImage> image = co_await std::move(checking);
    if (!page) {
        co_return std::nullopt;
    }
    co_return image;
}

UpdateImageContentProps AreaBaseInfoMixin::avatarContent(const CheckedImage &image, bool animated)
{
    return UpdateImageContentProps{.sourcePath = image.path,
                                   .imageSize = image.size,
                                   .preview = image.preview,
                                   .cropSize = QSizeF(326, 326),
                                   .frameSize = QSizeF(326, 326),
                                   .radius = 4,
                                   .animated = animated};
}

UpdateImageContentProps AreaBaseInfoMixin::bannerContent(const CheckedImage &image)
{
    return UpdateImageContentProps{.sourcePath = image.path,
                                   .imageSize = image.size,
                                   .preview = image.preview,
                                   .cropSize = QSizeF(326, 195),
                                   .frameSize = QSizeF(326, 326),
                                   .radius = 2,
                                   .animated = false};
}

QCoro::Task<std::optional<ImageCropperConfig>> AreaBaseInfoMixin::showAccountUpdateImageDialog(QWidget *context,
                                                                                                 UpdateImageContentProps content)
{
    ui::DialogRoute *route = ui::openBasicDialog(
        context, [content](ui::DialogRoute &) { return new UpdateImageContent(content); }, ui::BasicDialogOptions{});
    auto waiting = ui::awaitRoute(route);
    const std::optional<QVariant> result = co_await std::move(waiting);
    if (!result || !result->canConvert<ImageCropperConfig>()) {
        co_return std::nullopt;
    }
    co_return result->value<ImageCropperConfig>();
}

QCoro::Task<std::optional<ImageCropperConfig>> AreaBaseInfoMixin::showUpdateAvatar(QWidget *context, bool animated)
{
    QPointer<QWidget> page(context);
    auto picking = pickImage(context);
    const std::optional<CheckedImage> image = co_await std::move(picking);
    if (!image || !page) {
        co_return std::nullopt;
    }
    auto cropping = showAccountUpdateImageDialog(page, avatarContent(*image, animated));
    const std::optional<ImageCropperConfig> crop = co_await std::move(cropping);
    if (!page) {
        co_return std::nullopt;
    }
    co_return crop;
}

QCoro::Task<> AreaBaseInfoMixin::showUpdateBanner(QWidget *context, std::function<void(ImageCropperConfig)> onConfirm)
{
    QPointer<QWidget> page(context);
    auto picking = pickImage(context);
    std::optional<CheckedImage> image = co_await std::move(picking);
    if (!image || !page) {
        co_return;
    }
    UpdateImageContentProps content = bannerContent(*image);
    image.reset();
    auto cropping = showAccountUpdateImageDialog(page, std::move(content));
    const std::optional<ImageCropperConfig> crop = co_await std::move(cropping);
    if (crop && page && onConfirm) {
        onConfirm(*crop);
    }
}

ui::DialogRoute *AreaBaseInfoMixin::showChangeAreaNameDialog(QWidget *context, AreaBloc &area, MyAreasBloc *myAreas)
{
    QPointer<AreaBloc> target(&area);
    QPointer<MyAreasBloc> areas(myAreas);
    return ui::openBasicDialog(
        context,
        [target, areas](ui::DialogRoute &) -> QWidget * {
            if (!target) {
                return nullptr;
            }
            return new AreaChangeNameWrapper(*target, areas);
        },
        ui::BasicDialogOptions{.width = 350});
}

} // namespace zeph
