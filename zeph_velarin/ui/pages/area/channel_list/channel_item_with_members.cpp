#include "ui/pages/area/channel_list/channel_item_with_members.h"

#include "ui/pages/area/channel_list/channel_list_context.h"
#include "ui/pages/area/channel_list/channel_member_list_view.h"
#include "ui_user/animated_background.h"
#include "ui_user/drag_in_border_with_place_holder.h"
#include "ui_user/drag_item_state_notifier.h"
#include "ui/pages/area/channel_list/channel_item_wrapper.h"
#include "ui/pages/area/channel_list/channel_row_parts.h"

#include <QDragEnterEvent>
#include <QVBoxLayout>

namespace zeph {

using namespace channel_row_parts;

ChannelItemWithMembers::ChannelItemWithMembers(ChannelListContext *context, const ChannelRowInputs &inputs,
                                               QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_inputs(inputs)
{
    setObjectName(QStringLiteral("ChannelItemWithMembers"));
    setAcceptDrops(true);
    m_dragState = new ui_user::DragItemStateNotifier(this);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_row = new ChannelItemWrapper(context, inputs, false, content);
    column->addWidget(m_row);
    if (isVoiceKind(inputs.channel.channelType)) {
        m_members = new ChannelMemberListView(context, inputs.channel, inputs.voiceChannelForcedExpanded, content);
        column->addWidget(m_members, 0, Qt::AlignLeft);
        m_row->setMemberCount(m_members->memberCount());
        connect(m_members, &ChannelMemberListView::membersChanged, m_row, &ChannelItemWrapper::setMemberCount);
    }
    m_hints = new ui_user::DragInBorderWithPlaceHolder(content, this);
    m_hints->follow(m_dragState);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 2, 0, 0); // 2 px below the previous row
    outer->setSpacing(0);
    outer->addWidget(m_hints);
    m_drag = new DisabledRightPointDrag(
        m_row, DisabledRightPointDrag::Props{
                   .enabled = [this] { return m_context->canManageChannel() && m_inputs.channel.isNotHomePage(); },
                   .payload =
                       [this] {
                           return ChannelDraggableData{isTextKind(m_inputs.channel.channelType) ? DraggableType::textChannel
                                                                                                 : DraggableType::voiceChannel,
                                                       m_inputs.channel.id, std::nullopt};
                       },
                   .dragView = [this]() -> QWidget * {
                       auto *copy = new ChannelItemWrapper(m_context, m_inputs, true);
                       copy->resize(m_row->size());
                       return copy;
                   },
               });
}

bool ChannelItemWithMembers::setInputs(const ChannelRowInputs &inputs)
{
    if (inputs == m_inputs) {
        return false;
    }
    m_inputs = inputs;
    m_row->setInputs(inputs);
    if (m_members) {
        m_members->setChannel(inputs.channel);
        m_members->setForcedExpanded(inputs.voiceChannelForcedExpanded);
    }
    return true;
}

ChannelRowDropInfo ChannelItemWithMembers::dropInfo() const
{
    return ChannelRowDropInfo{m_inputs.channel, m_inputs.groupId, m_inputs.isLastTextChannel,
                              m_inputs.isLastChildOfGroup};
}

void ChannelItemWithMembers::dragEnterEvent(QDragEnterEvent *event)
{
    m_payload = ChannelDragCodec::decode(event->mimeData(), this);
    if (!m_payload) {
        event->ignore(); // not ours: nothing shown, nothing taken
        return;
    }
    m_accepted = ChannelDropRules::onChannelRow(*m_payload, dropInfo(), *m_dragState);
    // Taken on entry either way, so the row hears the leave; the moves say whether it drops.
    event->setDropAction(m_accepted ? Qt::MoveAction : Qt::IgnoreAction);
    event->accept();
}

void ChannelItemWithMembers::dragMoveEvent(QDragMoveEvent *event)
{
    if (m_payload && m_accepted) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ChannelItemWithMembers::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_payload.reset();
    m_accepted = false;
    m_dragState->onDragDone();
    event->accept();
}

void ChannelItemWithMembers::dropEvent(QDropEvent *event)
{
    const auto payload = m_payload;
    const bool accepted = m_accepted;
    m_payload.reset();
    m_accepted = false;
    if (payload && accepted) {
        if (auto sent = ChannelDropRules::dropOnChannelRow(*payload, dropInfo())) {
            m_context->send(std::move(*sent));
        }
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
    m_dragState->onDragDone();
}

} // namespace zeph
