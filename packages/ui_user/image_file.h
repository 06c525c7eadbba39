#pragma once

#include "uikit/text_and_icons/box_fit.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QMovie;

namespace ui_user {

/// Raised when an `ImageFile` is given an empty path.
class ImageFileMissing : public std::invalid_argument {
public:
    ImageFileMissing() : std::invalid_argument("ImageFile needs a path") {}
};

struct ImageFileProps {
    QString path;
    std::optional<qreal> width;
    std::optional<qreal> height;
    /// Decode the file scaled to this many pixels (either or both; the other keeps the ratio).
    std::optional<int> cacheWidth;
    std::optional<int> cacheHeight;
    bool smooth = false; ///< filter quality: low unless set
    bool antiAlias = false;
    ui::BoxFit fit = ui::BoxFit::contain;
    Qt::Alignment alignment = Qt::AlignCenter;
    /// Clips the drawn picture to this corner radius (smooth edges), none: no clip.
    std::optional<qreal> clipRadius;
    /// Plays every frame; otherwise only the first frame is decoded.
    bool animate = false;
    /// Shown instead of the picture when the file cannot be decoded.
    std::function<QWidget *()> errorView;
    /// Called (once per path) when the file does not exist.
    std::function<void()> onMissing;
};

/// A picture from a file on the local disk. Views of the same file and decode size without
/// animation share one decoded first frame.
class ImageFile final : public QWidget {
    Q_OBJECT
public:
    explicit ImageFile(ImageFileProps props, QWidget *parent = nullptr);
    ~ImageFile() override;

    /// Rebuilds with new properties; a new path is checked again for existence.
    void setProps(ImageFileProps props);
    [[nodiscard]] const ImageFileProps &props() const { return m_props; }

    /// The still frame drawn now (null while animating or when decoding failed).
    [[nodiscard]] std::shared_ptr<const QImage> frame() const { return m_frame; }
    [[nodiscard]] bool isAnimating() const { return m_movie != nullptr; }
    [[nodiscard]] bool decodeFailed() const { return m_failed; }
    [[nodiscard]] QSize sizeHint() const override;

    /// The shared first frame of `path` decoded at the given size; null when it cannot be read.
    [[nodiscard]] static std::shared_ptr<const QImage> firstFrame(const QString &path, std::optional<int> cacheWidth,
                                                                  std::optional<int> cacheHeight);

    /// Draws `image` into `box` by the fit and alignment rules.
    static void paintImage(QPainter &painter, const QRectF &box, const QImage &image, ui::BoxFit fit,
                           Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void load();
    void checkExists();
    ImageFileProps m_props;
    std::shared_ptr<const QImage> m_frame;
    QMovie *m_movie = nullptr;
    QPointer<QWidget> m_errorView;
    bool m_failed = false;
    quint64 m_checkGeneration = 0;
};

} // namespace ui_user
