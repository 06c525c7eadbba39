#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <utility>

class QLabel;

namespace zeph {

class VideoFrameSource;

/// The icon of a file shown without a picture.
enum class PreviewType { file, music, video };

/// "发送音频", "发送图片", "发送视频" or "发送文件" by the name's extension (audio wins).
[[nodiscard]] QString sendFileTitle(const QString &fileName);

/// A rounded square holding the file, music or video icon.
class FilePreviewIcon final : public QWidget {
    Q_OBJECT
public:
    explicit FilePreviewIcon(PreviewType type, QWidget *parent = nullptr);
    [[nodiscard]] PreviewType type() const { return m_type; }
    [[nodiscard]] static QString iconSource(PreviewType type);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PreviewType m_type;
};

/// The name line: a name of 10 or more characters shows its last 10 whole after the rest, which
/// may be cut with an ellipsis, so the end and the extension stay visible.
class FilePreviewFileName final : public QWidget {
    Q_OBJECT
public:
    explicit FilePreviewFileName(const QString &name, QWidget *parent = nullptr);
    /// The two texts shown (the second is empty for a short name).
    [[nodiscard]] static std::pair<QString, QString> split(const QString &name);
    [[nodiscard]] QString headText() const;
    [[nodiscard]] QString tailText() const;

private:
    QLabel *m_head;
    QLabel *m_tail = nullptr;
};

/// The size line: the file's length read once when first shown, "0 B" until then.
class FilePreviewFileSize final : public QWidget {
    Q_OBJECT
public:
    explicit FilePreviewFileSize(QString path, QWidget *parent = nullptr);
    [[nodiscard]] QString text() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_path;
    QLabel *m_label;
    bool m_read = false;
};

/// What will go out: the picture of an image or the first frame of a video (fitted in
/// 400 x 400, never cropped), else the icon; then the name and size lines.
class FilePreview final : public QWidget {
    Q_OBJECT
public:
    FilePreview(const QString &path, const QString &name, QWidget *parent = nullptr);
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
    QLabel *m_picture = nullptr;
    FilePreviewIcon *m_icon = nullptr;
};

/// The confirmation's content: the title by kind, the preview, then "取消" and "发送". Enter
/// (not auto-repeated) anywhere in it confirms.
class SendFileConfirmContent final : public QWidget {
    Q_OBJECT
public:
    SendFileConfirmContent(const QString &path, const QString &name, std::function<void()> confirm,
                           std::function<void()> cancel, QWidget *parent = nullptr);
    [[nodiscard]] QString title() const;
    [[nodiscard]] FilePreview *preview() const { return m_preview; }
    void confirm();
    void cancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool handleKey(QKeyEvent *event);
    QLabel *m_title;
    FilePreview *m_preview;
    std::function<void()> m_confirm;
    std::function<void()> m_cancel;
    bool m_answered = false;
};

/// The confirmation in a 350-pixel basic dialog; true only when confirmed.
QCoro::Task<bool> showSendFileConfirm(QWidget *context, QString path, QString name);

/// "文件大小超过限制" with its two lines and "申请认证"; true only when confirmed.
QCoro::Task<bool> showFileOversizeDialog(QWidget *context);
/// The oversize dialog's body (for the dialog and the gallery).
[[nodiscard]] QWidget *fileOversizeContent();

} // namespace zeph
