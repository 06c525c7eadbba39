#pragma once

#include "data/models/image_size_fit.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

class QMovie;

namespace ui {
class Loading;
}

namespace ui {
class ProgressBar;
}

namespace zeph {

struct MessageImageContainerProps {
    QString path;      ///< local picture; empty while none is known
    QSizeF pixelSize;  ///< of the picture, as the message tells
    qreal progress = 0;
    bool showProgressBar = false;
    bool showErrorBar = false;
    bool showMask = false;
    bool ignorePointer = false;
    std::function<void()> onTap;     ///< none: the box is inert
    std::function<void()> onMissing; ///< the path names no file (once per path in the process)
};

/// The picture box of image and video messages: the picture cut to its box with a 4-px corner
/// radius, decoded off the UI thread at its decode size; the loading animation while no path is
/// known; dimming, progress and failure bars; an optional overlay in the centre.
class MessageImageContainer final : public QWidget {
    Q_OBJECT
public:
    explicit MessageImageContainer(MessageImageContainerProps props, QWidget *parent = nullptr);
    ~MessageImageContainer() override;

    /// The box of a picture of this pixel size (sides rounded up).
    [[nodiscard]] static QSize boxSize(const QSizeF &pixelSize);

    void setProps(MessageImageContainerProps props);
    [[nodiscard]] const MessageImageContainerProps &props() const { return m_props; }
    /// Replaces the centred overlay (owned by the box); null for none.
    void setOverlay(QWidget *overlay);
    [[nodiscard]] QWidget *overlay() const { return m_overlay; }

    [[nodiscard]] bool hasPicture() const { return !m_image.isNull() || m_movie; }
    [[nodiscard]] bool isLoadingShown() const;
    [[nodiscard]] ui::ProgressBar *progressBar() const { return m_bar; }
    [[nodiscard]] QSize sizeHint() const override { return boxSize(m_props.pixelSize); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void load();
    void place();
    void applyPointer();

    MessageImageContainerProps m_props;
    QString m_loadedPath;
    QImage m_image;
    QMovie *m_movie = nullptr;
    ui::Loading *m_loading = nullptr;
    ui::ProgressBar *m_bar = nullptr;
    QPointer<QWidget> m_overlay;
    quint64 m_generation = 0;
};

/// Draws `image` into `box` by the picture fit (fill stretches; the fits cut around the centre).
void paintFitted(QPainter &painter, const QRectF &box, const QImage &image, ImageFit fit);

} // namespace zeph
