#pragma once

#include "data/models/message.h"
#include "ui/pages/chat/messages/blocks/file_actions/file_message_actions.h"

#include <QImage>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace select_ui {
class ContextMenuMixin;
}

namespace zeph {

class MediaIconButton;

/// The zooming image viewer: the picture fitted into the window at first, then zoomed by the
/// wheel or the two buttons (0.1 to 5) and dragged along the axes on which it overflows; after
/// a drag it settles back so no edge shows a gap. A click closes it, a double click refits.
/// It fills the window but the inset (12 left, 72 top, 12 right, 12 bottom).
class ZoomingImageView final : public QWidget {
    Q_OBJECT
public:
    enum class PanMode { free, vertical, horizontal };
    static constexpr qreal kMinScale = 0.1;
    static constexpr qreal kMaxScale = 5.0;

    ZoomingImageView(QString path, QSizeF pixelSize, Message current, ChattingSink chatting, std::function<void()> close,
                     QWidget *parent = nullptr);
    ~ZoomingImageView() override;

    /// The window the view sits in has this size: the view takes it minus the inset.
    void setWindowSize(QSize window);
    [[nodiscard]] QSize windowSize() const { return m_window; }
    [[nodiscard]] QSizeF boxSize() const;
    [[nodiscard]] QPointF calcCenterOffset(QSizeF size) const;
    /// The first fit: never above 100 %, centred.
    void calculateCenter();

    [[nodiscard]] qreal scale() const { return m_scale; }
    [[nodiscard]] QPointF translation() const { return m_translation; }
    /// Moves and scales as a gesture does (the label and pan mode follow).
    void setTransform(QPointF translation, qreal scale);
    [[nodiscard]] std::optional<qreal> scaleLabel() const { return m_scaleLabel; }
    [[nodiscard]] std::optional<PanMode> panMode() const { return m_panMode; }
    [[nodiscard]] bool ready() const { return m_ready; }
    /// One zoom step in (+1) or out (-1), around the picture's centre.
    void addScale(int direction);
    /// Brings an edge that shows a gap back to the box, centres an axis that fits.
    void calibration();
    void setCurrentMessage(const Message &message) { m_current = message; }
    [[nodiscard]] const QImage &image() const { return m_image; }
    [[nodiscard]] MediaIconButton *saveButton() const { return m_save; }
    [[nodiscard]] MediaIconButton *closeButton() const { return m_closeButton; }

    /// The zoom steps.
    static const QList<qreal> &steps();

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void onScaleUpdate();
    void showMenu(QPoint pos);
    void placeBar();

    QString m_path;
    QSizeF m_pixel;
    Message m_current;
    ChattingSink m_chatting;
    std::function<void()> m_close;
    QImage m_image;
    QSize m_window;
    QPointF m_translation;
    qreal m_scale = 1;
    std::optional<qreal> m_lastScale;
    std::optional<qreal> m_scaleLabel;
    std::optional<PanMode> m_panMode;
    bool m_ready = false;
    int m_labelCounter = 0;
    // Dragging.
    std::optional<QPointF> m_dragFrom;
    QPointF m_dragStartTranslation;
    bool m_dragged = false;
    QTimer m_clickTimer;
    MediaIconButton *m_zoomOut;
    MediaIconButton *m_zoomIn;
    // Save and close, on their own plate at the top right.
    MediaIconButton *m_save;
    MediaIconButton *m_closeButton;
    select_ui::ContextMenuMixin *m_menu;
};

} // namespace zeph
