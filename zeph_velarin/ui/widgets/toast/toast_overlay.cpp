#include "ui/widgets/toast/toast_overlay.h"

#include "uikit/overlay/overlay_host.h"
#include "ui/widgets/toast/toast_wrapper.h"

#include <QEvent>
#include <QTimer>

namespace zeph {

ToastOverlay::ToastOverlay(QWidget *window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(window->rect());
    window->installEventFilter(this);
    // Kept above the window's dialogs by its overlay, so a toast shown before a dialog opens
    // (a saved profile before the novice guide) stays in sight.
    ui::OverlayHost::of(window)->insert(this, ui::OverlayHost::EntryKind::passThrough);
}

bool ToastOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void ToastOverlay::present(const ToastRequest &request)
{
    if (request.replaceOthers) {
        for (const auto &toast : m_toasts) {
            if (toast) {
                toast->deleteLater();
                toast->hide();
            }
        }
        m_toasts.clear();
    }
    auto *toast = new ToastWrapper(request.message, request.type, this);
    place(toast, request);
    toast->show();
    raise();
    m_toasts.append(toast);
    QTimer::singleShot(request.duration, toast, [this, toast] {
        m_toasts.removeAll(toast);
        toast->deleteLater();
    });
}

void ToastOverlay::place(ToastWrapper *toast, const ToastRequest &request)
{
    const QSize size = toast->sizeHint();
    int x = request.offset.x();
    if (request.anchor == ToastRequest::Anchor::topCenter) {
        x = (width() - request.rightInset - size.width()) / 2 + request.offset.x();
    }
    toast->setGeometry(QRect(QPoint(x, request.offset.y()), size));
}

QList<ToastWrapper *> ToastOverlay::toasts() const
{
    QList<ToastWrapper *> alive;
    for (const auto &toast : m_toasts) {
        if (toast) {
            alive.append(toast);
        }
    }
    return alive;
}

} // namespace zeph
