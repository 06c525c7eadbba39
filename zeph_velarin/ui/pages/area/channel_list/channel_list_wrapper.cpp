#include "ui/pages/area/channel_list/channel_list_wrapper.h"

#include "logic/bloc/area/area_bloc.h"
#include "ui/pages/area/channel_list/channel_item_with_members.h"
#include "ui/pages/area/channel_list/channel_row_inputs.h"
#include "ui/pages/area/channel_list/draggable_group_item.h"
#include "ui/pages/area/channel_list/group_end_strip.h"
#include "ui/pages/area/channel_list/current_voice_channel_source.h"
#include "ui/pages/area/channel_list/channel_item_wrapper.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace zeph {

namespace {

QString groupKey(const QString &groupId)
{
    return QStringLiteral("group:") + groupId;
}

QString stripKey(const QString &groupId)
{
    return QStringLiteral("strip:") + groupId;
}

} // namespace

ChannelListWrapper::ChannelListWrapper(AreaBloc *bloc, ChannelListSources sources, QWidget *parent)
    : QScrollArea(parent)
    , m_bloc(bloc)
    , m_context(new ChannelListContext(bloc, sources, this))
{
    setObjectName(QStringLiteral("ChannelListWrapper"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
    m_body = new QWidget;
    m_body->setAutoFillBackground(false);
    m_layout = new QVBoxLayout(m_body);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addStretch(1);
    setWidget(m_body);

    connect(m_context, &ChannelListContext::channelSingleTapped, this, &ChannelListWrapper::channelSingleTapped);
    connect(m_context, &ChannelListContext::channelDoubleTapped, this, &ChannelListWrapper::channelDoubleTapped);
    connect(m_context, &ChannelListContext::channelMenuRequested, this, &ChannelListWrapper::channelMenuRequested);
    connect(m_context, &ChannelListContext::groupMenuRequested, this, &ChannelListWrapper::groupMenuRequested);
    connect(m_context, &ChannelListContext::memberMenuRequested, this, &ChannelListWrapper::memberMenuRequested);
    connect(m_context, &ChannelListContext::musicBotMenuRequested, this, &ChannelListWrapper::musicBotMenuRequested);

    if (m_bloc) {
        connect(m_bloc, &bloc::BlocBase::stateChanged, this, &ChannelListWrapper::rebuild);
    }
    connect(m_context->sources().voice, &CurrentVoiceChannelSource::changed, this, &ChannelListWrapper::rebuild);
    rebuild();
}

void ChannelListWrapper::setInvitationControl(const QString &channelId, QWidget *control)
{
    m_invitations.insert(channelId, control);
    if (ChannelItemWithMembers *row = m_rows.value(channelId)) {
        row->row()->setInvitationControl(control);
    } else if (control) {
        control->hide();
        control->setParent(this); // held until the row exists
    }
}

void ChannelListWrapper::rebuild()
{
    if (m_bloc) {
        showState(m_bloc->state());
    }
}

void ChannelListWrapper::showState(const AreaState &state)
{
    const QString voiceId = m_context->sources().voice->currentVoiceChannelId();
    int touched = 0;
    QStringList order;
    QHash<QString, ChannelItemWithMembers *> rows;
    QHash<QString, DraggableGroupItem *> groups;
    QHash<QString, GroupEndStrip *> strips;

    const auto placeRow = [&](const Channel &channel, bool selected, const QString &groupId, bool lastChild) {
        if (rows.contains(channel.id)) {
            return; // one row per channel, whatever the server sent
        }
        ChannelRowInputs inputs{
            .channel = channel,
            .selected = selected,
            .groupId = groupId,
            .areaId = state.id,
            .isLastChildOfGroup = lastChild,
            .isLastTextChannel = state.isLastTextChannel(channel.id, groupId),
            .voiceChannelForcedExpanded = state.voiceChannelForcedExpandedById(channel.id),
            .accessible = state.channelAccessible(channel),
        };
        ChannelItemWithMembers *row = m_rows.take(channel.id);
        if (row) {
            touched += row->setInputs(inputs) ? 1 : 0;
        } else {
            row = new ChannelItemWithMembers(m_context, inputs, m_body);
            if (QWidget *control = m_invitations.value(channel.id)) {
                row->row()->setInvitationControl(control);
            }
            ++touched;
        }
        rows.insert(channel.id, row);
        order.append(channel.id);
    };

    if (const auto first = state.firstGroup()) {
        const QString lastChildId = first->lastChildrenId().value_or(QString());
        if (const auto home = state.homePageChannel()) {
            placeRow(*home, state.isSelectingHomeChannel(), first->id, lastChildId == home->id);
        }
        for (const Channel &channel : state.nonGroupChannels()) {
            const bool selected = channel.id == state.selectedTextChannelId || (!voiceId.isEmpty() && channel.id == voiceId);
            placeRow(channel, selected, first->id, lastChildId == channel.id);
        }
        for (qsizetype g = 1; g < state.groupList.size(); ++g) {
            const ChannelGroup &group = state.groupList[g];
            if (groups.contains(group.id)) {
                continue;
            }
            DraggableGroupItem *header = m_groups.take(group.id);
            if (header) {
                touched += header->setGroup(group) ? 1 : 0;
            } else {
                header = new DraggableGroupItem(m_context, group, m_body);
                ++touched;
            }
            groups.insert(group.id, header);
            order.append(groupKey(group.id));
            if (group.groupExpanded) {
                for (const Channel &channel : state.getChannelInGroup(group.children)) {
                    const bool selected = state.isTextChannelSelected(channel.id) ||
                                          (!voiceId.isEmpty() && channel.id == voiceId);
                    placeRow(channel, selected, group.id, false);
                }
            }
            GroupEndStrip *strip = m_strips.take(group.id);
            if (!strip) {
                strip = new GroupEndStrip(m_body);
                strip->follow(header->dragState());
            }
            strips.insert(group.id, strip);
            order.append(stripKey(group.id));
        }
    }

    // Entries no longer listed go, with their timers and drag state.
    qDeleteAll(m_rows);
    qDeleteAll(m_groups);
    qDeleteAll(m_strips);
    m_rows = rows;
    m_groups = groups;
    m_strips = strips;
    m_lastTouched = touched;
    if (order != m_order) {
        for (int i = 0; i < order.size(); ++i) {
            const QString &key = order[i];
            QWidget *entry = nullptr;
            if (key.startsWith(QLatin1String("group:"))) {
                entry = m_groups.value(key.mid(6));
            } else if (key.startsWith(QLatin1String("strip:"))) {
                entry = m_strips.value(key.mid(6));
            } else {
                entry = m_rows.value(key);
            }
            m_layout->insertWidget(i, entry);
        }
        m_order = order;
    }
}

} // namespace zeph
