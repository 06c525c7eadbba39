#include "uikit/overlay/overlay_host.h"

#include <QChildEvent>
#include <QEvent>
#include <QRegion>
#include <QTimer>

namespace ui {

OverlayHost *OverlayHost::of(QWidget *widget)
{
    QWidget *window = widget->window();
    if (auto *existing = window->findChild<OverlayHost *>(QString(), Qt::FindDirectChildrenOnly)) {
        return existing;
    }
    return new OverlayHost(window);
}

OverlayHost::OverlayHost(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("overlay_host"));
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(window->rect());
    window->installEventFilter(this);
    refresh();
    show();
    raise();
}

void OverlayHost::insert(QWidget *entry, EntryKind kind)
{
    adopt(entry, kind);
    entry->show();
    refresh();
}

void OverlayHost::insertHidden(QWidget *entry, EntryKind kind)
{
    adopt(entry, kind);
    entry->hide();
    refresh();
}

void OverlayHost::adopt(QWidget *entry, EntryKind kind)
{
    if (kind == EntryKind::interactive) {
        entry->setParent(this);
        entry->installEventFilter(this); // the pointer mask follows the entry's geometry
        m_interactive.append(entry);
        connect(entry, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &OverlayHost::refresh); });
    } else {
        // A pass-through entry never catches the pointer, so it lives beside the layer.
        entry->setParent(parentWidget());
        entry->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_passThrough.append(entry);
    }
}

void OverlayHost::remove(QWidget *entry)
{
    const bool known = m_interactive.removeAll(entry) > 0 || m_passThrough.removeAll(entry) > 0;
    if (known && entry != nullptr) {
        entry->hide();
        entry->deleteLater();
    }
    refresh();
}

QList<QWidget *> OverlayHost::entries() const
{
    QList<QWidget *> all;
    for (const auto &list : {m_interactive, m_passThrough}) {
        for (const auto &entry : list) {
            if (entry) {
                all.append(entry.data());
            }
        }
    }
    return all;
}

void OverlayHost::refresh()
{
    m_interactive.removeAll(nullptr);
    m_passThrough.removeAll(nullptr);
    QRegion region;
    for (const auto &entry : std::as_const(m_interactive)) {
        if (entry->isVisibleTo(this)) {
            region += entry->geometry();
        }
    }
    // An empty mask means "no mask" to Qt, so an empty layer steps out of the pointer's way.
    setAttribute(Qt::WA_TransparentForMouseEvents, region.isEmpty());
    if (region.isEmpty()) {
        clearMask();
    } else {
        setMask(region);
    }
    restack();
}

QPoint OverlayHost::mapFromView(const QWidget *widget, const QPoint &point) const
{
    return mapFrom(parentWidget(), widget->mapTo(parentWidget(), point));
}

bool OverlayHost::contains(const QWidget *widget) const
{
    for (const QWidget *w = widget; w != nullptr; w = w->parentWidget()) {
        if (w == this) {
            return true;
        }
        for (const auto &entry : m_passThrough) {
            if (entry == w) {
                return true;
            }
        }
    }
    return false;
}

void OverlayHost::restack()
{
    raise();
    for (const auto &entry : std::as_const(m_passThrough)) {
        entry->raise();
    }
}

bool OverlayHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != parentWidget() && watched->parent() == this) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            refresh();
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
        } else if (event->type() == QEvent::ChildAdded && !m_restackQueued) {
            // Children added later stack above the layer: put it back on top once they settle.
            m_restackQueued = true;
            QTimer::singleShot(0, this, [this] {
                m_restackQueued = false;
                restack();
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
