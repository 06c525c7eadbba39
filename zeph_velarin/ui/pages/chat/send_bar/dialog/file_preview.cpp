#include "ui/pages/chat/send_bar/dialog/file_preview.h"

#include "service/file/string_file_type_extension.h"
#include "service/video_frame/video_frame_source.h"
#include "ui/pages/chat/send_bar/dialog/file_preview_file_name.h"
#include "ui/pages/chat/send_bar/dialog/file_preview_file_size.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>
#include <QPointer>

#include <utility>

namespace zeph {
namespace {

constexpr int kPreviewMax = 400;

} // namespace

// ---- preview ----

QSize FilePreview::fitted(QSize size, int maxWidth)
{
    if (!size.isValid() || size.isEmpty()) {
        return {};
    }
    const int width = std::min(kPreviewMax, maxWidth);
    if (size.width() <= width && size.height() <= kPreviewMax) {
        return size;
    }
    return size.scaled(width, kPreviewMax, Qt::KeepAspectRatio);
}

FilePreview::FilePreview(const QString &path, const QString &name, std::shared_ptr<VideoFrameSource> frames,
                         QWidget *parent)
    : QWidget(parent)
    , m_frames(std::move(frames))
{
    setObjectName(QStringLiteral("FilePreview"));
    const bool image = StringFileTypeExtension::isImage(name);
    const bool video = !image && StringFileTypeExtension::isVideo(name);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(6);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    lines->addWidget(new FilePreviewFileName(name));
    lines->addWidget(new FilePreviewFileSize(path));
    if (image || video) {
        m_picture = new QLabel;
        m_picture->setObjectName(QStringLiteral("FilePreviewPicture"));
        m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        column->addWidget(m_picture);
        column->addLayout(lines);
        if (image) {
            loadImage(path);
        } else {
            QCoro::connect(loadVideoFrame(path), this, [] {});
        }
        return;
    }
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    m_icon = new FilePreviewIcon(StringFileTypeExtension::isAudio(name) ? PreviewType::music : PreviewType::file);
    row->addWidget(m_icon);
    row->addLayout(lines, 1);
    column->addLayout(row);
}

QSize FilePreview::pictureSize() const
{
    if (!m_picture) {
        return {};
    }
    const QPixmap pixmap = m_picture->pixmap();
    return pixmap.isNull() ? QSize() : pixmap.size();
}

void FilePreview::loadImage(const QString &path)
{
    // Scaled while decoding: a large picture is never held at full size for a 400-pixel view.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Within 400 x 400 as far as the 350-pixel dialog leaves room: never cropped.
    const QSize target = fitted(reader.size(), kDialogPictureWidth);
    if (target.isValid()) {
        reader.setScaledSize(target);
    }
    const QImage picture = reader.read();
    if (picture.isNull()) {
        return;
    }
    const QSize fit = fitted(picture.size(), kDialogPictureWidth);
    const QImage shown =
        picture.size() == fit ? picture : picture.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_picture->setPixmap(QPixmap::fromImage(shown));
    m_picture->setFixedSize(shown.size());
    Q_EMIT pictureReady();
}

QCoro::Task<> FilePreview::loadVideoFrame(QString path)
{
    // Held while the frame is taken: the preview may close meanwhile.
    const std::shared_ptr<VideoFrameSource> frames = m_frames;
    if (!frames) {
        co_return;
    }
    const QString output = frames->generateRandomTempPath();
    QPointer<FilePreview> self(this);
    auto taking = frames->firstFrame(path, output);
    const QString frame = co_await std::move(taking);
    if (!self || frame.isEmpty()) {
        co_return;
    }
    self->loadImage(frame);
}

} // namespace zeph
