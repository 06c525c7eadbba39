#include "ui/nav/nav_bar.h"

#include "bloc/observe.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/provider/chat_dot_holder.h"
#include "logic/provider/disturb_holder.h"
#include "logic/provider/main_blocs_provider.h"
#include "ui/nav/area_icons_wrapper.h"
#include "ui/nav/nav_icon.h"
#include "ui/nav/nav_slider.h"
#include "ui/nav/nav_scroll_controller.h"

#include <QDragMoveEvent>
#include <QMimeData>
#include <QVBoxLayout>

namespace zeph {

NavBar::NavBar(NavBloc &nav, MyAreasBloc &myAreas, ImageSource &images, Options options, QWidget *parent)
    : QWidget(parent)
    , m_nav(&nav)
    , m_myAreas(&myAreas)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("navBarColumn"));
    setFixedWidth(kWidth);
    setAcceptDrops(true);
    m_controller = new NavScrollController(this);
    m_controller->setObjectName(QStringLiteral("areaIcons"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(77);
    auto *buttons = new QWidget(this);
    buttons->setFixedSize(kWidth, 140);
    auto *buttonColumn = new QVBoxLayout(buttons);
    buttonColumn->setContentsMargins(0, 0, 0, 0);
    buttonColumn->setSpacing(0);
    buttonColumn->addSpacing(10);
    m_discovery = new NavIcon(NavIconTypes::discovery, buttons);
    buttonColumn->addWidget(m_discovery);
    buttonColumn->addSpacing(10);
    m_chat = new NavIcon(NavIconTypes::people, buttons);
    buttonColumn->addWidget(m_chat);
    buttonColumn->addStretch(1);
    column->addWidget(buttons);
    m_strip = new AreaIconsWrapper(nav, myAreas, *m_controller, images, m_options.disturb, m_options.tree.data(), this);
    column->addWidget(m_strip, 1);
    column->addSpacing(7);
    m_more = new NavIcon(NavIconTypes::more, this);
    column->addWidget(m_more);
    column->addSpacing(12);

    connect(m_discovery, &NavIcon::clicked, this, [this] {
        if (m_nav) {
            m_nav->add(NavChanged{NavRoutes::discovery});
        }
    });
    connect(m_chat, &NavIcon::clicked, this, [this] {
        if (m_nav) {
            m_nav->add(NavChanged{QStringLiteral("/chat")});
        }
    });
    connect(m_more, &NavIcon::clicked, this, [this] {
        if (!m_nav) {
            return;
        }
        if (m_nav->state().isLock) {
            m_nav->add(NavChangeLockResultAndShake{NavBloc::kLockWarning});
        } else if (m_options.openCreateArea) {
            m_options.openCreateArea();
        } else {
            ToastService::info(kCreateAreaWaiting); // the create-or-join dialog is not built yet
        }
    });
    bloc::observe(nav, this, [this](const NavState &) { renderButtons(); });
    if (m_options.chatDot) {
        connect(m_options.chatDot, &ChatDotHolder::dotChanged, this, &NavBar::renderButtons);
    }
}

NavBar::~NavBar()
{
    delete m_slider;
}

void NavBar::renderButtons()
{
    const NavState &state = m_nav->state();
    m_discovery->setSelected(state.isDiscovery());
    m_chat->setSelected(state.isChat());
    m_chat->setDot(m_options.chatDot && m_options.chatDot->hasDot());
}

void NavBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_slider && m_nav && m_myAreas && window() != this) {
        m_slider = new NavSlider(*m_nav, *m_myAreas, *m_controller, window());
    }
    if (m_slider) {
        m_slider->setLeft(mapTo(window(), QPoint(0, 0)).x() - 12);
    }
}

void NavBar::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_slider) {
        m_slider->setLeft(mapTo(window(), QPoint(0, 0)).x() - 12);
    }
}

void NavBar::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(AreaIconDraggableWrapper::kMimeType)) {
        event->accept();
    }
}

void NavBar::dragMoveEvent(QDragMoveEvent *event)
{
    // Over the buttons and the create button: only the automatic scroll bands matter here.
    m_strip->dragUpdated(mapTo(window(), event->position().toPoint()));
    event->ignore();
}

} // namespace zeph
