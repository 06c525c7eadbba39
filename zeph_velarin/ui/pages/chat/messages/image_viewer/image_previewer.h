#pragma once

#include "data/models/message.h"

#include <QPointer>
#include <QWidget>

namespace ui {
class DialogRoute;
}

namespace zeph {

class ChattingBloc;
class FittedImagePreview;
class ZoomingImageView;

/// The image viewer's content: the zooming viewer when the switch ZEPH_ENABLE_IMAGE_PREVIEWER_V2
/// is on and the message has a picture, else the fitted preview.
class ImagePreviewer final : public QWidget {
    Q_OBJECT
public:
    ImagePreviewer(Message message, ChattingBloc *bloc, std::function<void()> close, QSize window, bool zooming,
                   QWidget *parent = nullptr);

    [[nodiscard]] ZoomingImageView *zooming() const { return m_zooming; }
    [[nodiscard]] FittedImagePreview *fitted() const { return m_fitted; }

    /// Asks for the full picture, then opens the viewer over `context`'s window; closing it by a
    /// click outside clears the image caches. Gives the dialog (null when none could open).
    static ui::DialogRoute *open(QWidget *context, ChattingBloc *bloc, const Message &message);
    static ui::DialogRoute *open(QWidget *context, ChattingBloc *bloc, const Message &message, bool zooming);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build(const Message &message);
    /// From the fitted preview to the zooming viewer of the same picture.
    void zoomIn();
    /// Keeps the content centred in the dialog when its size changes.
    void recentre();

    Message m_opened;
    QPointer<ChattingBloc> m_bloc;
    std::function<void()> m_close;
    QSize m_window;
    bool m_useZooming;
    ZoomingImageView *m_zooming = nullptr;
    FittedImagePreview *m_fitted = nullptr;
};

} // namespace zeph
