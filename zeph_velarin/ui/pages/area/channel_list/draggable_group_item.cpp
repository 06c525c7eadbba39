#include "ui/pages/area/channel_list/draggable_group_item.h"

#include "timing/durations.h"
#include "ui/pages/area/channel_list/channel_list_context.h"
#include "ui_user/animated_background.h"
#include "ui_user/background_box.h"
#include "ui_user/border_outline.h"
#include "ui_user/drag_item_state_notifier.h"
#include "ui/pages/area/channel_list/raw_group_item.h"

#include <QDragEnterEvent>
#include <QVBoxLayout>

namespace zeph {

DraggableGroupItem::DraggableGroupItem(ChannelListContext *context, ChannelGroup group, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_group(std::move(group))
{
    setObjectName(QStringLiteral("DraggableGroupItem"));
    setAcceptDrops(true);
    m_dragState = new ui_user::DragItemStateNotifier(this);
    m_header = new RawGroupItem(m_group);
    m_outline = new ui_user::BorderOutline(m_header, false, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_outline);
    connect(m_dragState, &ui_user::DragItemStateNotifier::changed, this,
            [this](const ui_user::DragItemState &state) { m_outline->setShow(state.draggingChannel); });
    connect(m_header, &RawGroupItem::toggled, this,
            [this] { m_context->send(AreaAddOrRemoveOpenedChannelGroup{m_group.id}); });
    connect(m_header, &RawGroupItem::menuRequested, this, [this](QPoint globalPos) {
        if (m_context->canManageGroup()) {
            Q_EMIT m_context->groupMenuRequested(m_group, globalPos);
        }
    });
    m_openTimer.setSingleShot(true);
    connect(&m_openTimer, &QTimer::timeout, this, &DraggableGroupItem::openTimerFired);
    m_drag = new DisabledRightPointDrag(
        m_header, DisabledRightPointDrag::Props{
                      .enabled = [this] { return m_context->canManageGroup(); },
                      .payload = [this] { return ChannelDraggableData{DraggableType::group, m_group.id, std::nullopt}; },
                      .dragView = [this]() -> QWidget * {
                          auto *box = new ui_user::BackgroundBox(new RawGroupItem(m_group));
                          box->setFixedSize(294, 38);
                          return box;
                      },
                  });
}

bool DraggableGroupItem::setGroup(const ChannelGroup &group)
{
    if (group == m_group) {
        return false;
    }
    m_group = group;
    m_header->setGroup(group);
    if (m_group.groupExpanded) {
        m_openTimer.stop();
    }
    return true;
}

void DraggableGroupItem::openTimerFired()
{
    const ui_user::DragItemState &state = m_dragState->value();
    // Opens only: a group opened by hovering never closes again in the same drag.
    if ((state.draggingChannel || state.draggingGroup) && !m_group.groupExpanded) {
        m_context->send(AreaAddOrRemoveOpenedChannelGroup{m_group.id});
    }
}

void DraggableGroupItem::dragEnterEvent(QDragEnterEvent *event)
{
    m_payload = ChannelDragCodec::decode(event->mimeData(), this);
    if (!m_payload) {
        event->ignore();
        return;
    }
    const bool channel = m_payload->type == DraggableType::textChannel || m_payload->type == DraggableType::voiceChannel;
    if (channel && !m_group.groupExpanded && !m_openTimer.isActive()) {
        m_openTimer.start(timing::scaled(kOpenAfter));
    }
    m_accepted = ChannelDropRules::onGroupHeader(*m_payload, *m_dragState);
    event->setDropAction(m_accepted ? Qt::MoveAction : Qt::IgnoreAction);
    event->accept();
}

void DraggableGroupItem::dragMoveEvent(QDragMoveEvent *event)
{
    if (m_payload && m_accepted) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void DraggableGroupItem::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_openTimer.stop();
    m_payload.reset();
    m_accepted = false;
    m_dragState->onDragDone();
    event->accept();
}

void DraggableGroupItem::dropEvent(QDropEvent *event)
{
    m_openTimer.stop();
    const auto payload = m_payload;
    const bool accepted = m_accepted;
    m_payload.reset();
    m_accepted = false;
    m_dragState->onDragDone();
    if (payload && accepted) {
        if (auto sent = ChannelDropRules::dropOnGroupHeader(*payload, m_group.id)) {
            m_context->send(std::move(*sent));
        }
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace zeph
