#pragma once

#include "ui/pages/chat/send_bar/dialog/file_preview_icon.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class QLabel;

namespace zeph {

class VideoFrameSource;

/// What will go out: the picture of an image or the first frame of a video (fitted in
/// 400 x 400, never cropped), else the icon; then the name and size lines.
class FilePreview final : public QWidget {
    Q_OBJECT
public:
    /// `frames`: where a video's first frame comes from (none: a video shows no picture).
    FilePreview(const QString &path, const QString &name, std::shared_ptr<VideoFrameSource> frames,
                QWidget *parent = nullptr);
    /// The picture shown (null while none, e.g. a video frame not yet taken).
    [[nodiscard]] QSize pictureSize() const;
    [[nodiscard]] FilePreviewIcon *icon() const { return m_icon; }
    /// Fits a picture of `size` within 400 x 400 (and `maxWidth`), keeping its shape; smaller
    /// pictures stay.
    [[nodiscard]] static QSize fitted(QSize size, int maxWidth = 400);
    /// The width the picture may take in the 350-pixel dialog.
    static constexpr int kDialogPictureWidth = 302;

Q_SIGNALS:
    void pictureReady();

private:
    void loadImage(const QString &path);
    QCoro::Task<> loadVideoFrame(QString path);
    std::shared_ptr<VideoFrameSource> m_frames;
    QLabel *m_picture = nullptr;
    FilePreviewIcon *m_icon = nullptr;
};

} // namespace zeph
