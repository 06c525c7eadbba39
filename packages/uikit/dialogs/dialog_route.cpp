#include "uikit/dialogs/dialog_route.h"

#include "uikit/title_bar/full_app_bar.h"
#include "uikit/overlay/overlay_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <qcoro/qcorosignal.h>

namespace ui {

namespace {

// The window's corners are cut with this radius; dialogs clip to it too.
constexpr qreal kWindowRadius = 8;

} // namespace

DialogRoute *DialogRoute::open(QWidget *context, const std::function<void(DialogRoute &)> &setUp)
{
    OverlayHost *overlay = OverlayHost::of(context);
    auto *route = new DialogRoute(overlay);
    overlay->insertHidden(route);
    route->setGeometry(overlay->rect());
    if (setUp) {
        setUp(*route);
    }
    if (!route->isOpen()) {
        return route; // closed while it was being built: it never shows
    }
    route->show();
    route->raise();
    // Keys reach the route (Escape) unless its content took the focus for one of its fields.
    if (!route->isAncestorOf(QApplication::focusWidget())) {
        route->setFocus(Qt::OtherFocusReason);
    }
    return route;
}

DialogRoute *DialogRoute::of(const QWidget *widget)
{
    for (auto *w = const_cast<QWidget *>(widget); w != nullptr; w = w->parentWidget()) {
        if (auto *route = qobject_cast<DialogRoute *>(w)) {
            return route;
        }
    }
    return nullptr;
}

DialogRoute::DialogRoute(QWidget *overlay) : QWidget(overlay)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    overlay->installEventFilter(this);
}

DialogRoute::~DialogRoute()
{
    if (m_open) {
        // Closed with its window: the caller still gets its answer.
        m_open = false;
        emit closed({});
    }
}

void DialogRoute::setBarrier(QColor color, std::function<void()> onTap)
{
    m_barrier = std::move(color);
    m_onBarrierTap = std::move(onTap);
    update();
}

void DialogRoute::setContent(QWidget *content, Placement placement)
{
    m_content = content;
    m_placement = placement;
    content->setParent(this);
    // A content that grows or shrinks (a section shown) is placed again.
    content->installEventFilter(this);
    content->show();
    layoutContent();
    if (m_appBar) {
        m_appBar->raise();
    }
}

void DialogRoute::setAppBar(bool shown)
{
    if (shown && !m_appBar) {
        m_appBar = new FullAppBar(this);
        m_appBar->show();
    }
    if (m_appBar) {
        m_appBar->setVisible(shown);
        m_appBar->raise();
    }
    layoutContent();
}

void DialogRoute::pop(const QVariant &result)
{
    if (!m_open) {
        return;
    }
    m_open = false;
    m_result = result;
    hide();
    emit closed(result);
    if (auto *overlay = qobject_cast<OverlayHost *>(parentWidget())) {
        overlay->remove(this);
    } else {
        deleteLater();
    }
}

QCoro::Task<std::optional<QVariant>> DialogRoute::result()
{
    if (!m_open) {
        co_return m_result.isValid() ? std::optional<QVariant>(m_result) : std::nullopt;
    }
    auto watcher = std::make_unique<DialogRouteWatcher>();
    connect(this, &DialogRoute::closed, watcher.get(), &DialogRouteWatcher::done, Qt::DirectConnection);
    const QVariant value = co_await qCoro(watcher.get(), &DialogRouteWatcher::done);
    co_return value.isValid() ? std::optional<QVariant>(value) : std::nullopt;
}

bool DialogRoute::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    if (watched == m_content && event->type() == QEvent::LayoutRequest) {
        layoutContent();
    }
    return QWidget::eventFilter(watched, event);
}

void DialogRoute::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_escapeDismisses) {
        pop();
        return;
    }
    event->accept();
}

void DialogRoute::mousePressEvent(QMouseEvent *event)
{
    m_pressedOnBarrier = true;
    event->accept();
}

void DialogRoute::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (m_pressedOnBarrier && rect().contains(event->position().toPoint()) && m_onBarrierTap) {
        m_pressedOnBarrier = false;
        m_onBarrierTap();
    }
    m_pressedOnBarrier = false;
}

void DialogRoute::paintEvent(QPaintEvent *)
{
    if (m_barrier.alpha() == 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), kWindowRadius, kWindowRadius);
    painter.fillPath(path, m_barrier);
}

void DialogRoute::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContent();
}

void DialogRoute::layoutContent()
{
    if (m_appBar) {
        m_appBar->setGeometry(0, 0, width(), 30);
    }
    if (!m_content) {
        return;
    }
    const QSize hint = m_content->sizeHint().expandedTo(m_content->minimumSize());
    switch (m_placement.kind) {
    case Placement::Kind::centred: {
        const QSize box = hint.boundedTo(size());
        m_content->setGeometry(QRect(QPoint((width() - box.width()) / 2, (height() - box.height()) / 2), box));
        break;
    }
    case Placement::Kind::positioned: {
        const int w = m_placement.rightInset ? std::max(0, width() - m_placement.left - *m_placement.rightInset)
                                             : hint.width();
        m_content->setGeometry(m_placement.left, m_placement.top, w, hint.height());
        break;
    }
    case Placement::Kind::fill:
        m_content->setGeometry(rect());
        break;
    }
}

} // namespace ui
