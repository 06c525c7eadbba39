#include "ui/title_bar/app_bar.h"

#include "ui/title_bar/app_window_service.h"
#include "ui/boxed_rows/boxed_icon.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QUrl>

namespace ui {

namespace {

BoxedIcon *barButton(const QString &source, const QString &tooltip, std::function<void()> onTap)
{
    return new BoxedIcon({.tooltip = tooltip,
                          .tooltipOffset = QPointF(0, 5),
                          .source = source,
                          .size = 24,
                          .onTap = std::move(onTap)});
}

} // namespace

MoveWindow::MoveWindow(bool doubleClickMaximize, QWidget *child, QWidget *parent)
    : QWidget(parent), m_doubleClickMaximize(doubleClickMaximize)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (child) {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(child);
    }
}

void MoveWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    m_systemMove = false;
    m_pressGlobal = event->globalPosition().toPoint();
    m_windowStart = window()->pos();
    event->accept();
}

void MoveWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        event->ignore();
        return;
    }
    const QPoint delta = event->globalPosition().toPoint() - m_pressGlobal;
    if (!m_systemMove && delta.manhattanLength() > 0) {
        // The window system moves the window when it can; otherwise follow the pointer ourselves.
        m_systemMove = AppWindowService::instance().startDragging(window());
        if (m_systemMove) {
            m_pressed = false;
            return;
        }
    }
    window()->move(m_windowStart + delta);
}

void MoveWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->ignore();
}

void MoveWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_doubleClickMaximize || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    auto &service = AppWindowService::instance();
    if (service.isMaximized(window())) {
        service.unmaximize(window());
    } else {
        service.maximize(window());
    }
    event->accept();
}

AppBarButtons::AppBarButtons(const AppBarProps &props, std::function<void()> closeAction, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(24);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(0);
    const auto add = [this, layout](const QString &name, QWidget *widget) {
        widget->setObjectName(name);
        layout->addSpacing(6);
        layout->addWidget(widget);
    };
    auto *self = this;
    if (props.showSupport) {
        const QString url = props.supportUrl;
        add(QStringLiteral("support"), barButton(QStringLiteral("assets/vectors/support.svg"), {}, [url] {
                if (!url.isEmpty()) {
                    QDesktopServices::openUrl(QUrl(url));
                }
            }));
    }
    if (props.showVoiceDetailToggle && props.voiceDetailToggle) {
        add(QStringLiteral("voiceDetail"), props.voiceDetailToggle());
    }
    if (props.showInvitationAndMinimal) {
        if (props.invitationButton) {
            add(QStringLiteral("invitation"), props.invitationButton());
        }
        add(QStringLiteral("minimal"),
            barButton(QStringLiteral("assets/vectors/floating_window/to_floating_window.svg"),
                      QStringLiteral("极简模式"), [action = props.onMinimalMode] {
                          if (action) {
                              action();
                          }
                      }));
    }
    add(QStringLiteral("minimize"), barButton(QStringLiteral("assets/vectors/minimize.svg"), {}, [self] {
            AppWindowService::instance().minimize(self->window());
        }));
    if (props.showMaximize) {
        add(QStringLiteral("maximize"), barButton(QStringLiteral("assets/vectors/maximize.svg"), {}, [self] {
                AppWindowService::instance().maximizeOrRestore(self->window());
            }));
    }
    add(QStringLiteral("close"), barButton(QStringLiteral("assets/vectors/exit.svg"), {}, std::move(closeAction)));
}

QStringList AppBarButtons::buttonNames() const
{
    QStringList names;
    const auto *box = layout();
    for (int i = 0; i < box->count(); ++i) {
        if (QWidget *widget = box->itemAt(i)->widget()) {
            names << widget->objectName();
        }
    }
    return names;
}

QWidget *AppBarButtons::button(const QString &name) const
{
    return findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
}

AppBar::AppBar(AppBarProps props, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_move = new MoveWindow(props.doubleClickMaximize, nullptr, this);
    layout->addWidget(m_move, 1);
    const bool closeExits = props.closeExits;
    auto *self = this;
    m_buttons = new AppBarButtons(
        props,
        [self, closeExits] {
            auto &service = AppWindowService::instance();
            if (closeExits) {
                service.close(self->window());
            } else {
                service.minimizeOrExit(self->window());
            }
        },
        this);
    layout->addWidget(m_buttons, 0, Qt::AlignVCenter);
}

DraggableAppBar::DraggableAppBar(qreal height, AppBarProps props, QWidget *parent) : QWidget(parent)
{
    setFixedHeight(qRound(height));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bar = new AppBar(std::move(props), this);
    layout->addWidget(m_bar);
}

FullAppBar::FullAppBar(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(30);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bar = new AppBar({.showMaximize = true, .doubleClickMaximize = true}, this);
    layout->addWidget(m_bar);
}

} // namespace ui
