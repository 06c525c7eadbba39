#pragma once

#include "data/models/message.h"
#include "ui/pages/chat/messages/blocks/file_actions/file_message_actions.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

namespace select_ui {
class ContextMenuMixin;
}

namespace ui {
class ProgressBar;
}

namespace zeph {

class ChattingBloc;
class MediaIconButton;

/// The fitted preview: the picture at most 80 % of the window (its pixel size when smaller,
/// first frame only) over a progress strip and a row of controls; it follows the chat state,
/// shows the full picture once its path arrives and its strip empties once the picture is
/// complete.
class FittedImagePreview final : public QWidget {
    Q_OBJECT
public:
    FittedImagePreview(Message message, ChattingBloc *bloc, ChattingSink chatting, QSize window, QWidget *parent = nullptr);

    [[nodiscard]] const QString &path() const { return m_path; }
    /// Where the picture is drawn (empty while none).
    [[nodiscard]] QRect pictureRect() const;
    /// The strip shows no bar: the picture was complete at opening.
    [[nodiscard]] bool progressStripEmpty() const { return m_bar == nullptr; }
    [[nodiscard]] const Message &message() const { return m_message; }
    void setMessage(const Message &message);
    /// The row of controls under the strip: zoom (shown when `zoom` is given), save, close.
    void setControls(std::function<void()> close, std::function<void()> zoom);
    [[nodiscard]] QList<MediaIconButton *> controls() const { return m_controls; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void relayout();
    void followProgress();
    void placeControls();

    Message m_message;
    QPointer<ChattingBloc> m_bloc;
    ChattingSink m_chatting;
    QSize m_window;
    QString m_path;
    QImage m_image;
    QSize m_shown;
    ui::ProgressBar *m_bar = nullptr;
    QList<MediaIconButton *> m_controls;
    select_ui::ContextMenuMixin *m_menu;
};

} // namespace zeph
