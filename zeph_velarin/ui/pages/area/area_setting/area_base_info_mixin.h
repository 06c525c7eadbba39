#pragma once

#include "service/media/image_cropper_config.h"
#include "ui/widgets/image_crop/update_image_content.h"

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace ui {
class DialogRoute;
}

namespace zeph {

class AreaBloc;
class MyAreasBloc;

/// The picture and rename steps of the pages that present an area (its settings, the
/// create-area page, the first-run page): pick a file, check it, crop it, or rename the area.
/// Every step stops quietly once `context`, the page, is gone.
class AreaBaseInfoMixin {
public:
    static constexpr qint64 kMaxImageBytes = 10'000'000;
    static inline const QString kTooLarge = QStringLiteral("上传失败，最大支持10M的图片");
    static inline const QString kUnsupportedType = QStringLiteral("不支持的文件格式");
    static inline const QString kUndecodable = QStringLiteral("上传失败，图片格式不支持");
    /// The longest side of the copy the crop dialog shows.
    static constexpr int kPreviewSide = 652;

    /// A picture that passed the checks: its size and a small copy to show; the full decode
    /// is not kept.
    struct CheckedImage {
        QString path;
        QSize size;
        QImage preview;
    };

    /// Where the steps get a file from; the file service's image dialog unless replaced.
    using PickFile = std::function<QCoro::Task<std::optional<QString>>(QWidget *context)>;
    static void setPickFileForTest(PickFile pick);

    /// The crop of a chosen avatar, or nothing.
    static QCoro::Task<std::optional<ImageCropperConfig>> showUpdateAvatar(QWidget *context, bool animated);
    /// Calls `onConfirm` with the crop of a chosen banner.
    static QCoro::Task<> showUpdateBanner(QWidget *context, std::function<void(ImageCropperConfig)> onConfirm);
    /// Whether the file may be used as a picture: an allowed extension, less than 10,000,000
    /// bytes and bytes that decode. Each refusal shows its toast. Decodes off the UI thread.
    static QCoro::Task<std::optional<CheckedImage>> checkImage(QString path);
    /// Extension only: true for ".webp", ".png", ".jpg", ".jpeg", ".gif", ".bmp" in any case.
    [[nodiscard]] static bool hasImageExtension(const QString &path);
    /// The crop dialog with `content`; its crop, or nothing on "取消" or a click outside.
    static QCoro::Task<std::optional<ImageCropperConfig>> showAccountUpdateImageDialog(QWidget *context,
                                                                                        UpdateImageContentProps content);
    /// The area rename dialog; `myAreas` (may be null) refreshes the area list after a rename.
    static ui::DialogRoute *showChangeAreaNameDialog(QWidget *context, AreaBloc &area, MyAreasBloc *myAreas);

    /// What the avatar and banner dialogs are given for a picture.
    [[nodiscard]] static UpdateImageContentProps avatarContent(const CheckedImage &image, bool animated);
    [[nodiscard]] static UpdateImageContentProps bannerContent(const CheckedImage &image);

private:
    static QCoro::Task<std::optional<CheckedImage>> pickImage(QWidget *context);
};

} // namespace zeph
