#include "ui/pages/chat/top_messages/top_message_list_presenter.h"

#include "data/models/message.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/top_message/top_message_bloc.h"
#include "uikit/overlay/escape_closer.h"
#include "uikit/overlay/overlay_host.h"
#include "uikit/overlay/transparent_pointer_mask_layer.h"
#include "ui/pages/chat/top_messages/top_message_list_container.h"
#include "ui/pages/chat/top_messages/top_message_list_view.h"

#include <QLabel>

namespace zeph {
namespace {

QPointer<QWidget> &buttonKeySlot()
{
    static QPointer<QWidget> key;
    return key;
}

/// The area holder of the pinned channel, from the cache (the panel lies outside the page).
AreaStates *areaOf(const TopMessageBloc &bloc)
{
    return dynamic_cast<AreaBloc *>(AreaBlocCache::instance().find(bloc.state().areaId).get());
}

} // namespace

// ---- presenter ----

TopMessageListPresenter::TopMessageListPresenter(TopMessageBloc &bloc)
    : m_bloc(&bloc)
{
}

TopMessageListPresenter::~TopMessageListPresenter()
{
    close();
}

QWidget *TopMessageListPresenter::buttonKey()
{
    return buttonKeySlot();
}

void TopMessageListPresenter::setButtonKey(QWidget *button)
{
    buttonKeySlot() = button;
}

void TopMessageListPresenter::showTopMessageList(const QString &targetMessageId)
{
    close();
    QWidget *button = buttonKey();
    if (!m_bloc || m_bloc->isClosed() || button == nullptr || !button->isVisible() || button->width() <= 0) {
        return;
    }
    auto *overlay = ui::OverlayHost::of(button);
    if (overlay == nullptr) {
        return;
    }
    auto closing = [this] { close(); };
    auto *view = new TopMessageListView(*m_bloc, areaOf(*m_bloc), targetMessageId, closing);
    auto *panel = new TopMessageListContainer(view);
    const QPoint bottomRight = overlay->mapFromView(button, QPoint(button->width(), button->height()));
    panel->setGeometry(bottomRight.x() - kRightGap - kPanelWidth, bottomRight.y(), kPanelWidth, kPanelHeight);
    m_panel = panel;
    m_mask = std::make_unique<ui::TransparentPointerMaskLayer>(button->window(), closing);
    // A child of the panel: taken off the screen with it, so it only ever closes a live presenter.
    new ui::EscapeCloser(button, closing, panel);
    overlay->insert(panel);
    panel->show();
    m_bloc->add(TopMessagesListToggled{true});
}

void TopMessageListPresenter::close()
{
    if (m_mask) {
        // The mask may be reporting the press that closes the panel: let it finish first.
        m_mask.release()->deleteLater();
    }
    if (!m_panel) {
        return;
    }
    QWidget *panel = m_panel.data();
    m_panel.clear();
    if (auto *overlay = ui::OverlayHost::of(panel); overlay != nullptr && overlay->entries().contains(panel)) {
        overlay->remove(panel);
    } else {
        delete panel;
    }
    if (m_bloc && !m_bloc->isClosed()) {
        m_bloc->add(TopMessagesListToggled{false});
    }
}

} // namespace zeph
