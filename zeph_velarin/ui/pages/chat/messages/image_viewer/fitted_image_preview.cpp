#include "ui/pages/chat/messages/image_viewer/fitted_image_preview.h"

#include "logic/bloc/chatting/chatting_bloc.h"
#include "select/context_menu_action.h"
#include "select/context_menu_mixin.h"
#include "uikit/loading/progress_bar.h"
#include "ui/pages/chat/messages/blocks/common/media_icon_button.h"
#include "ui/pages/chat/messages/blocks/common/media_palette.h"
#include "ui/pages/chat/messages/blocks/image/media_image_cache.h"

#include <QMouseEvent>
#include <QPainter>

namespace zeph {
namespace {

constexpr int kStrip = 26;
// The controls under the strip: 24-px icons 12 px apart.
constexpr int kControls = 32;
constexpr int kControlSize = 24;
constexpr int kControlGap = 12;

double progressOf(const Message &message)
{
    const auto *image = message.as<ImageMessage>();
    return image ? image->attachment.progress : 1;
}

QString pathOf(const Message &message)
{
    const auto *image = message.as<ImageMessage>();
    return image ? image->attachment.filePathOrigin() : QString();
}

} // namespace

FittedImagePreview::FittedImagePreview(Message message, ChattingBloc *bloc, ChattingSink chatting, QSize window, QWidget *parent)
    : QWidget(parent)
    , m_message(std::move(message))
    , m_bloc(bloc)
    , m_chatting(std::move(chatting))
    , m_window(window)
    , m_menu(new select_ui::ContextMenuMixin(this))
{
    if (m_bloc) {
        connect(m_bloc, &ChattingBloc::stateChanged, this, [this] {
            if (auto current = m_bloc->state().getMessageById(m_message.id())) {
                setMessage(*current);
            }
        });
    }
    setMessage(m_message);
}

void FittedImagePreview::setMessage(const Message &message)
{
    m_message = message;
    followProgress();
    const QString path = pathOf(message);
    // A file read while it was being written decodes to nothing: read it again on the next news.
    if (path != m_path || m_shown.isEmpty() || (!m_path.isEmpty() && m_image.isNull())) {
        m_path = path;
        relayout();
    }
}

void FittedImagePreview::followProgress()
{
    // The strip follows the full picture's transfer and empties once the picture is complete,
    // so no bare track stays under a picture that has arrived.
    const double progress = progressOf(m_message);
    if (progress >= 1) {
        delete m_bar;
        m_bar = nullptr;
        return;
    }
    if (!m_bar) {
        m_bar = new ui::ProgressBar(0, ui::ProgressBarStyle::media(), this);
        m_bar->setGeometry((width() - 288) / 2, height() - kControls - kStrip / 2 - 1, 288, 2);
        m_bar->show();
    }
    m_bar->setValue(progress);
}

void FittedImagePreview::setControls(std::function<void()> close, std::function<void()> zoom)
{
    qDeleteAll(m_controls);
    m_controls.clear();
    const auto add = [this](const char *icon, const char *name, const char *tip, std::function<void()> action) {
        auto *button = new MediaIconButton(QString::fromLatin1(icon), kControlSize, media_palette::viewerButton, true,
                                           std::move(action), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(QString::fromUtf8(tip));
        m_controls.append(button);
    };
    if (zoom) {
        add("assets/vectors/previewer/scale_up.svg", "viewerZoom", "放大查看", std::move(zoom));
    }
    QPointer<FittedImagePreview> self(this);
    add("assets/vectors/chat/download.svg", "viewerSave", "另存为", [self] {
        if (self) {
            runDetached(FileMessageActions::saveAs(self->m_chatting, self->m_message, FileMessageActions::Place::viewer));
        }
    });
    if (close) {
        add("assets/vectors/chat/dismiss.svg", "viewerClose", "关闭", std::move(close));
    }
    for (MediaIconButton *button : std::as_const(m_controls)) {
        button->show();
    }
    placeControls();
}

void FittedImagePreview::placeControls()
{
    const int count = int(m_controls.size());
    const int row = count * kControlSize + std::max(0, count - 1) * kControlGap;
    int x = (width() - row) / 2;
    const int y = height() - kControls + (kControls - kControlSize) / 2;
    for (MediaIconButton *button : std::as_const(m_controls)) {
        button->setGeometry(x, y, kControlSize, kControlSize);
        x += kControlSize + kControlGap;
    }
}

void FittedImagePreview::relayout()
{
    const auto *image = m_message.as<ImageMessage>();
    const QSizeF pixel = image ? image->attachment.size() : QSizeF(10, 10);
    const QSizeF limit(m_window.width() * 0.8, m_window.height() * 0.8);
    m_image = QImage();
    if (!m_path.isEmpty()) {
        if (limit.height() < pixel.height() || limit.width() < pixel.width()) {
            m_shown = pixel.scaled(limit, Qt::KeepAspectRatio).toSize();
            m_image = MediaImageCache::decode(m_path, QSize(2 * int(limit.width()), 2 * int(limit.width()))).image;
        } else {
            m_shown = pixel.toSize();
            m_image = MediaImageCache::decode(m_path, QSize()).image;
        }
    } else {
        m_shown = QSize();
    }
    const int spacer = std::max(0, int(m_window.height() * 0.1 - 30));
    const int w = std::max(300, m_shown.width());
    setFixedSize(w, spacer + std::max(0, m_shown.height()) + kStrip + kControls);
    if (m_bar) {
        m_bar->setGeometry((w - 288) / 2, height() - kControls - kStrip / 2 - 1, 288, 2);
    }
    placeControls();
    update();
}

QRect FittedImagePreview::pictureRect() const
{
    if (m_shown.isEmpty() || m_image.isNull()) {
        return {};
    }
    const int spacer = std::max(0, int(m_window.height() * 0.1 - 30));
    return QRect((width() - m_shown.width()) / 2, spacer, m_shown.width(), m_shown.height());
}

void FittedImagePreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect box = pictureRect();
    if (!box.isEmpty()) {
        p.drawImage(box, m_image);
    }
}

void FittedImagePreview::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton) {
        event->accept();
        return;
    }
    QPointer<FittedImagePreview> self(this);
    select_ui::ContextMenuActionOptions copy;
    copy.onTap = [self] {
        if (self) {
            runDetached(FileMessageActions::copy(self->m_chatting, self->m_message, FileMessageActions::Place::viewer));
        }
    };
    select_ui::ContextMenuActionOptions save;
    save.onTap = [self] {
        if (self) {
            runDetached(FileMessageActions::saveAs(self->m_chatting, self->m_message, FileMessageActions::Place::viewer));
        }
    };
    m_menu->showContextMenu(QPointF(mapTo(window(), event->position().toPoint())),
                            {select_ui::ContextMenuAction::make(QStringLiteral("复制"), copy),
                             select_ui::ContextMenuAction::make(QStringLiteral("另存为"), save)});
}

} // namespace zeph
