#include "uikit/overlay/escape_closer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include <utility>

namespace ui {

namespace {

// The open closers, oldest first.
QList<EscapeCloser *> &openClosers()
{
    static QList<EscapeCloser *> closers;
    return closers;
}

} // namespace

EscapeCloser::EscapeCloser(QWidget *window, std::function<void()> close, QObject *parent)
    : QObject(parent)
    , m_window(window ? window->window() : nullptr)
    , m_close(std::move(close))
{
    openClosers().append(this);
    qApp->installEventFilter(this);
}

EscapeCloser::~EscapeCloser()
{
    openClosers().removeAll(this);
}

bool EscapeCloser::inWindow(QObject *watched) const
{
    if (!m_window) {
        return false;
    }
    if (watched->isWidgetType()) {
        return static_cast<QWidget *>(watched)->window() == m_window;
    }
    return watched->isWindowType() && watched == m_window->windowHandle();
}

bool EscapeCloser::isShown() const
{
    // A popup already taken off the screen waits for its deletion: Escape is no longer its own.
    auto *popup = qobject_cast<QWidget *>(parent());
    return popup == nullptr || !popup->isHidden();
}

bool EscapeCloser::isNewest() const
{
    const QList<EscapeCloser *> &closers = openClosers();
    for (auto it = closers.crbegin(); it != closers.crend(); ++it) {
        if ((*it)->m_window == m_window && (*it)->isShown()) {
            return *it == this;
        }
    }
    return false;
}

bool EscapeCloser::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) {
        return false;
    }
    if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape || !inWindow(watched) || !isNewest()) {
        return false;
    }

    if (type == QEvent::ShortcutOverride) {
        // Claim the key so that no Escape shortcut beneath fires; the key press follows.
        event->accept();
        return true;
    }
    // The first receiver to see the key takes it: nothing beneath sees this Escape. A closer
    // fires once: its popup may stay until a later deletion, the next Escape is not its own.
    const auto close = std::exchange(m_close, nullptr);
    openClosers().removeAll(this);
    qApp->removeEventFilter(this);
    if (close) {
        close();
    }
    return true;
}

} // namespace ui
