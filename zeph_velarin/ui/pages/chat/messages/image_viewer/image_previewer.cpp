#include "ui/pages/chat/messages/image_viewer/image_previewer.h"

#include "env_service/env_service.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/chat/messages/blocks/image/media_image_cache.h"
#include "ui/pages/chat/messages/image_viewer/fitted_image_preview.h"
#include "ui/pages/chat/messages/image_viewer/zooming_image_view.h"

#include <QVBoxLayout>

namespace zeph {
namespace {

QString previewPathOf(const Message &message)
{
    const auto *image = message.as<ImageMessage>();
    return image ? image->attachment.filePathOrigin() : QString();
}

} // namespace

ImagePreviewer::ImagePreviewer(Message message, ChattingBloc *bloc, std::function<void()> close, QSize window, bool zooming,
                               QWidget *parent)
    : QWidget(parent)
    , m_opened(std::move(message))
    , m_bloc(bloc)
    , m_close(std::move(close))
    , m_window(window)
    , m_useZooming(zooming)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    build(m_opened);
    if (m_bloc) {
        // The zooming viewer keeps the file it opened with; it takes the current record for copy
        // and save, and replaces a fitted stand-in once a path arrives.
        connect(m_bloc, &ChattingBloc::stateChanged, this, [this] {
            if (!m_useZooming) {
                return; // the fitted preview follows the state itself
            }
            const auto current = m_bloc->state().getMessageById(m_opened.id());
            if (!current || !current->as<ImageMessage>()) {
                return;
            }
            if (m_zooming) {
                m_zooming->setCurrentMessage(*current);
            } else if (!previewPathOf(*current).isEmpty()) {
                build(*current);
            }
        });
    }
}

void ImagePreviewer::build(const Message &message)
{
    if (m_fitted) {
        m_fitted->removeEventFilter(this);
        m_fitted->hide();
        m_fitted->deleteLater();
    }
    m_fitted = nullptr;
    const QString path = previewPathOf(message);
    const auto *image = message.as<ImageMessage>();
    ChattingSink sink = chattingSinkOf(m_bloc);
    if (m_useZooming && image && !path.isEmpty()) {
        // The whole window, the view inside the inset (12 left, 72 top, 12 right, 12 bottom).
        setFixedSize(m_window);
        m_zooming = new ZoomingImageView(path, image->attachment.size(), message, sink, m_close, this);
        m_zooming->setWindowSize(m_window);
        m_zooming->move(12, 72);
        m_zooming->show();
    } else {
        m_fitted = new FittedImagePreview(message, m_bloc, sink, m_window, this);
        layout()->addWidget(m_fitted);
        // A small picture shows at its own size: the zooming viewer enlarges it on request.
        std::function<void()> zoom;
        if (image && !m_useZooming) {
            zoom = [this] { zoomIn(); };
        }
        m_fitted->setControls(m_close, std::move(zoom));
        m_fitted->installEventFilter(this);
        setFixedSize(m_fitted->size());
    }
    recentre();
}

void ImagePreviewer::zoomIn()
{
    Message current = m_fitted ? m_fitted->message() : m_opened;
    if (previewPathOf(current).isEmpty()) {
        return;
    }
    m_useZooming = true;
    m_opened = current;
    // Built after the click that asked for it has been delivered to its button.
    QMetaObject::invokeMethod(this, [this, current] { build(current); }, Qt::QueuedConnection);
}

bool ImagePreviewer::eventFilter(QObject *watched, QEvent *event)
{
    // The fitted preview grows when its full picture arrives: the dialog content follows.
    if (watched == m_fitted && event->type() == QEvent::Resize) {
        setFixedSize(m_fitted->size());
        recentre();
    }
    return QWidget::eventFilter(watched, event);
}

void ImagePreviewer::recentre()
{
    if (QWidget *route = parentWidget()) {
        move((route->width() - width()) / 2, (route->height() - height()) / 2);
    }
}

ui::DialogRoute *ImagePreviewer::open(QWidget *context, ChattingBloc *bloc, const Message &message)
{
    return open(context, bloc, message, env_service::EnvService::enabledImagePreviewerV2());
}

ui::DialogRoute *ImagePreviewer::open(QWidget *context, ChattingBloc *bloc, const Message &message, bool zooming)
{
    if (!context) {
        return nullptr;
    }
    if (bloc && !bloc->isClosed()) {
        bloc->add(ChattingStartDownload{message, QString()});
    }
    QPointer<ChattingBloc> chat(bloc);
    const QSize window = context->window()->size();
    ui::DialogRoute *route = ui::openAppDialog(
        context,
        [message, chat, window, zooming](ui::DialogRoute &route) -> QWidget * {
            QPointer<ui::DialogRoute> guard(&route);
            return new ImagePreviewer(message, chat, [guard] {
                if (guard) {
                    guard->pop();
                }
            }, window, zooming);
        },
        true);
    if (route) {
        QObject::connect(route, &QObject::destroyed, [] { MediaImageCache::instance().clear(); });
    }
    return route;
}

} // namespace zeph
