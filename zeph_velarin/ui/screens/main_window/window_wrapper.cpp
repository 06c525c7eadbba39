#include "ui/screens/main_window/window_wrapper.h"

#include "env_service/env_service.h"
#include "logic/app_window/app_window_service.h"
#include "service/file/file_service.h"
#include "ui/screens/main_window/main_window_nav.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainterPath>
#include <QRegion>
#include <QResizeEvent>

#include <chrono>

namespace zeph {

namespace {

using namespace std::chrono_literals;

constexpr auto kLongAbsence = 30s;
constexpr auto kAfterFileDialog = 5s;

// A transparent strip along one edge or corner through which the window is resized.
class ResizeEdge final : public QWidget {
public:
    ResizeEdge(Qt::Edges edges, QWidget *parent)
        : QWidget(parent), m_edges(edges)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        const bool horizontal = edges.testFlag(Qt::LeftEdge) || edges.testFlag(Qt::RightEdge);
        const bool vertical = edges.testFlag(Qt::TopEdge) || edges.testFlag(Qt::BottomEdge);
        if (horizontal && vertical) {
            const bool main = (edges.testFlag(Qt::LeftEdge) && edges.testFlag(Qt::TopEdge)) ||
                              (edges.testFlag(Qt::RightEdge) && edges.testFlag(Qt::BottomEdge));
            setCursor(main ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
        } else {
            setCursor(horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        }
    }
    [[nodiscard]] Qt::Edges edges() const { return m_edges; }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        auto *manager = AppWindowService::instance().windowManager();
        if (event->button() == Qt::LeftButton && manager && manager->isResizable() && !manager->isMaximized()) {
            manager->startResizing(m_edges);
            event->accept();
            return;
        }
        event->ignore();
    }

private:
    Qt::Edges m_edges;
};

} // namespace

WindowWrapper::WindowWrapper(QWidget *child, MainWindowNav *nav, InputFix inputFix, QWidget *parent)
    : QWidget(parent),
      m_manager(AppWindowService::instance().windowManager()),
      m_nav(nav),
      m_fix(std::move(inputFix)),
      m_child(child),
      m_logger(QStringLiteral("window_wrapper_io"))
{
    m_child->setParent(this);
    for (Qt::Edges edges : {Qt::Edges(Qt::LeftEdge), Qt::Edges(Qt::RightEdge), Qt::Edges(Qt::TopEdge),
                            Qt::Edges(Qt::BottomEdge), Qt::LeftEdge | Qt::TopEdge, Qt::RightEdge | Qt::TopEdge,
                            Qt::LeftEdge | Qt::BottomEdge, Qt::RightEdge | Qt::BottomEdge}) {
        m_edges << new ResizeEdge(edges, this);
    }
    m_lastFocus = now();
    if (m_manager) {
        connect(m_manager, &WindowManager::windowEvent, this, &WindowWrapper::onWindowEvent);
    }
    auto starting = start(); // started, not awaited
}

WindowWrapper::~WindowWrapper()
{
    if (m_manager) {
        m_manager->setPreventClose(false);
    }
}

QCoro::Task<> WindowWrapper::start()
{
    QPointer<WindowWrapper> self = this;
    if (!m_manager) {
        co_return;
    }
    m_manager->setPreventClose(true);
    // Ends early with the wrapper or the process, so the frame never outlives either.
    timing::Pause settle(timing::scaled(100ms), this);
    if (!co_await settle || !self || !m_manager) {
        co_return;
    }
    const QSizeF display = m_manager->displaySize();
    WindowState next = m_state;
    next.width = display.width();
    next.height = display.height();
    setState(next);
}

QDateTime WindowWrapper::now() const
{
    return m_fix.clock ? m_fix.clock() : QDateTime::currentDateTime();
}

int WindowWrapper::cornerRadius() const
{
    if (env_service::EnvService::disableWindowWrapper()) {
        return kRadius;
    }
    return (m_state.fullScreen || m_state.isMaximized || m_state.isDocked) ? 0 : kRadius;
}

void WindowWrapper::setState(const WindowState &state)
{
    if (state == m_state) {
        return;
    }
    m_state = state;
    applyCorners();
    Q_EMIT windowStateChanged(m_state);
}

void WindowWrapper::onWindowEvent(WindowEvent event)
{
    m_logger.warning(QStringLiteral("onWindowEvent: ") + windowEventName(event));
    auto &service = AppWindowService::instance();
    WindowState next = m_state;
    switch (event) {
    case WindowEvent::maximize: next.isMaximized = true; break;
    case WindowEvent::unmaximize: next.isMaximized = false; break;
    case WindowEvent::enterFullScreen: next.fullScreen = true; break;
    case WindowEvent::leaveFullScreen: next.fullScreen = false; break;
    case WindowEvent::docked: next.isDocked = true; break;
    case WindowEvent::undocked: next.isDocked = false; break;
    case WindowEvent::resize:
        if (m_manager) {
            const QSizeF display = m_manager->displaySize();
            next.width = display.width();
            next.height = display.height();
        }
        break;
    case WindowEvent::resized: service.memorizeSize(); break;
    case WindowEvent::moved: service.memorizePosition(); break;
    case WindowEvent::close: {
        auto request = service.minimizeOrExit(); // started, not awaited
        break;
    }
    case WindowEvent::blur:
        m_blurred = true;
        if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) {
            focused->clearFocus();
        }
        break;
    case WindowEvent::restore:
        if (!(m_nav && m_nav->isVoiceFloatingWindow())) {
            service.setSkipTaskbar(false);
        }
        break;
    case WindowEvent::focus: onFocus(); break;
    case WindowEvent::minimize:
    case WindowEvent::move: break;
    }
    setState(next);
}

void WindowWrapper::onFocus()
{
    const QDateTime current = now();
    const qint64 elapsed = m_lastFocus.msecsTo(current);
    m_lastFocus = current;
    m_logger.warning(QStringLiteral("WindowListener %1 duration %2 restore")
                         .arg(m_blurred ? QStringLiteral("true") : QStringLiteral("false"))
                         .arg(elapsed));
    if (m_blurred && elapsed > std::chrono::milliseconds(kLongAbsence).count()) {
        m_blurred = false;
        auto fix = runInputFix(); // started, not awaited
    }
    if (!(m_nav && m_nav->isVoiceFloatingWindow())) {
        AppWindowService::instance().setSkipTaskbar(false);
    }
}

QCoro::Task<> WindowWrapper::runInputFix()
{
    if (m_fixRunning) {
        m_logger.warning(QStringLiteral("saveTextWarp isSaving:true"));
        co_return;
    }
    if (env_service::EnvService::disableInputFix()) {
        co_return;
    }
    const QDateTime lastDialog = m_fix.lastDialogClose ? m_fix.lastDialogClose() : FileService::lastDialogCloseTime();
    if (lastDialog.isValid() && lastDialog.msecsTo(now()) < std::chrono::milliseconds(kAfterFileDialog).count()) {
        co_return;
    }
    QPointer<WindowWrapper> self = this;
    m_fixRunning = true;
    if (m_fix.startOverlayRunner) {
        m_fix.startOverlayRunner();
    } else {
        m_logger.warning(QStringLiteral("input fix: no web-view runner on this system"));
    }
    timing::Pause overlay(timing::scaled(1s), this);
    if (!co_await overlay || !self) {
        co_return;
    }
    AppWindowService::instance().focus();
    m_fixRunning = false;
}

void WindowWrapper::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_child->setGeometry(rect());
    placeEdges();
    applyCorners();
}

void WindowWrapper::placeEdges()
{
    const int b = kResizeBorder;
    const int w = width();
    const int h = height();
    for (QWidget *widget : m_edges) {
        const Qt::Edges e = static_cast<ResizeEdge *>(widget)->edges();
        const int x = e.testFlag(Qt::LeftEdge) ? 0 : (e.testFlag(Qt::RightEdge) ? w - b : b);
        const int y = e.testFlag(Qt::TopEdge) ? 0 : (e.testFlag(Qt::BottomEdge) ? h - b : b);
        const int ew = (e.testFlag(Qt::LeftEdge) || e.testFlag(Qt::RightEdge)) ? b : w - 2 * b;
        const int eh = (e.testFlag(Qt::TopEdge) || e.testFlag(Qt::BottomEdge)) ? b : h - 2 * b;
        widget->setGeometry(x, y, ew, eh);
        widget->raise();
    }
}

void WindowWrapper::applyCorners()
{
    const int radius = cornerRadius();
    if (radius == 0 || size().isEmpty()) {
        clearMask();
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), radius, radius);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

} // namespace zeph
