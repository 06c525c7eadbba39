// The area holder's channel and category edits and moves: channel details, creating, adding,
// regrouping, deleting and moving channels and groups, and dragging members between voice channels.

#include "logic/bloc/area/area_bloc.h"
#include "data/data/channel_data_provider.h"

#include <qcoro/qcorotimer.h>

#include <algorithm>

namespace zeph {

QCoro::Task<> AreaBloc::onChannelInfoFetching(AreaChannelInfoFetching event, Emitter out)
{
    auto fetching = m_session.channels().fetchChannelInfo(event.channelId);
    const std::optional<Channel> channel = co_await std::move(fetching);
    if (out.isDone() || !channel || state().findChannel(event.channelId) == nullptr) {
        co_return;
    }
    add(AreaChannelInfoAltering{channel->id, channel->name, channel->channelType, channel->textGapSecond.value_or(0),
                                channel->disableVoice, channel->disableText, channel->maxMembers});
}

void AreaBloc::onChannelInfoAltering(AreaChannelInfoAltering event, Emitter out)
{
    if (state().findChannel(event.channelId) == nullptr) {
        return;
    }
    QList<Channel> channels = state().channelList;
    for (auto &channel : channels) {
        if (channel.id != event.channelId) {
            continue;
        }
        channel.name = event.name;
        channel.channelType = event.channelType;
        channel.disableText = event.disableText;
        channel.disableVoice = event.disableVoice;
        channel.textGapSecond = event.textGapSecond;
        if (event.maxMembers) {
            channel.maxMembers = event.maxMembers;
        }
    }
    AreaStateChanges changes;
    changes.channelList = std::move(channels);
    out(state().copyWith(changes));
}

// ---- Edits, moves and expansion -----------------------------------------------------------

QCoro::Task<> AreaBloc::onChannelCreating(ChannelCreating event, Emitter out)
{
    app_api::Json accessible = app_api::Json::array();
    for (const auto &role : std::as_const(event.accessibleRoles)) {
        accessible.push_back(app_api::Json{{"role", role.id.toStdString()}, {"level", role.level}});
    }
    const std::optional<qint64> maxMember = event.maxMember ? std::optional<qint64>(*event.maxMember) : std::nullopt;
    auto creating = m_areaService.createChannel(event.name, event.groupId, event.type, event.vender, state().id,
                                                accessible, maxMember, uid(), signature());
    const http_api::ApiResponse response = co_await std::move(creating);
    if (out.isDone() || !response.status) {
        co_return;
    }
    add(AreaChannelListFetching{false, false});
    if (!response.data || !response.data->is_object()) {
        co_return;
    }
    Channel created;
    created.id = json_qt::textOr(*response.data, "id");
    created.name = json_qt::textOr(*response.data, "name");
    const bool text = json_qt::textOr(*response.data, "type") == QLatin1String("TEXT");
    created.channelType = text ? ChannelTypeDetail::textChannel : ChannelTypeDetail::voiceChannel;
    created.tag = ChannelTag::unknown;
    if (text && !created.id.isEmpty()) {
        add(AreaJoinChannel::fromChannel(created));
    }
}

void AreaBloc::onAddChannel(AreaAddChannel event, Emitter out)
{
    QList<ChannelGroup> groups = state().groupList;
    for (auto &group : groups) {
        if (group.id == event.groupId) {
            group.children.append(event.channel.id);
        }
    }
    QList<Channel> channels = state().channelList;
    channels.append(event.channel);
    AreaStateChanges changes;
    changes.groupList = std::move(groups);
    changes.channelList = std::move(channels);
    out(state().copyWith(changes));
    if (!isVoiceChannel(event.channel)) {
        add(AreaJoinChannel::fromChannel(event.channel));
    }
}

void AreaBloc::onAddCategories(AreaAddCategories event, Emitter out)
{
    AreaStateChanges changes;
    changes.groupList = state().groupList;
    changes.groupList->append(event.group);
    out(state().copyWith(changes));
}

void AreaBloc::onChangeGroup(AreaChangeGroup event, Emitter out)
{
    QList<ChannelGroup> groups = state().groupList;
    for (auto &group : groups) {
        if (group.id == event.groupId) {
            group.name = event.name;
        }
    }
    AreaStateChanges changes;
    changes.groupList = std::move(groups);
    out(state().copyWith(changes));
}

QCoro::Task<> AreaBloc::onDeleteChannel(AreaDeleteChannel event, Emitter out)
{
    auto deleting = m_areaService.deleteChannel(event.channelId, state().id, uid(), signature());
    const http_api::ApiResponse response = co_await std::move(deleting);
    if (out.isDone() || !response.status) {
        co_return;
    }
    QList<ChannelGroup> groups = state().groupList;
    for (auto &group : groups) {
        group.children.removeAll(event.channelId);
    }
    AreaStateChanges changes;
    changes.groupList = std::move(groups);
    out(state().copyWith(changes));
}

QCoro::Task<> AreaBloc::onDeleteGroup(AreaDeleteGroup event, Emitter out)
{
    auto deleting = m_areaService.deleteGroup(event.groupId, event.areaId, uid(), signature());
    const http_api::ApiResponse response = co_await std::move(deleting);
    if (out.isDone() || !response.status) {
        co_return;
    }
    QList<ChannelGroup> groups;
    QStringList orphans;
    for (const auto &group : std::as_const(state().groupList)) {
        if (group.id == event.groupId) {
            orphans += group.children;
        } else {
            groups.append(group);
        }
    }
    if (!groups.isEmpty()) {
        groups.first().children += orphans;
    }
    AreaStateChanges changes;
    changes.groupList = std::move(groups);
    out(state().copyWith(changes));
    if (state().groupList.isEmpty()) {
        // No group is left to take the channels: the server's list says where they went.
        add(AreaChannelListFetching{false, false});
    }
}

QCoro::Task<> AreaBloc::onMoveChannel(AreaMoveChannel event, Emitter out)
{
    if (event.targetChannelId && event.channelId == *event.targetChannelId) {
        co_return;
    }
    const QString groupId = event.groupId.isEmpty() ? state().getNotHasGroupId() : event.groupId;
    const auto destination = std::find_if(state().groupList.begin(), state().groupList.end(),
                                          [&](const ChannelGroup &g) { return g.id == groupId; });
    if (groupId.isEmpty() || destination == state().groupList.end()) {
        co_return;
    }
    QStringList others = destination->children;
    others.removeAll(event.channelId);
    QStringList children;
    if (event.targetChannelId) {
        children = others;
        const qsizetype at = others.indexOf(*event.targetChannelId);
        children.insert(at < 0 ? 0 : at + 1, event.channelId);
    } else {
        QStringList texts;
        QStringList voices;
        for (const Channel &channel : state().getChannelInGroup(others)) {
            if (isTextChannel(channel)) {
                texts.append(channel.id);
            } else if (isVoiceChannel(channel)) {
                voices.append(channel.id);
            }
        }
        children = texts;
        if (!event.isVoice) {
            children.append(event.channelId);
        }
        children += voices;
        if (event.isVoice) {
            children.append(event.channelId);
        }
    }
    app_api::Json channels = app_api::Json::array();
    for (const auto &id : std::as_const(children)) {
        channels.push_back(id.toStdString());
    }
    auto dragging = m_areaServiceV2.channelDragV2(state().id, groupId, event.channelId, channels, uid(), signature());
    const http_api::ApiResponse response = co_await std::move(dragging);
    if (out.isDone()) {
        co_return;
    }
    if (response.status) {
        QList<ChannelGroup> groups = state().groupList;
        for (auto &group : groups) {
            group.children.removeAll(event.channelId);
            if (group.id == groupId) {
                group.children = children;
            }
        }
        AreaStateChanges changes;
        changes.groupList = std::move(groups);
        out(state().copyWith(changes));
    }
    add(AreaChannelListFetching{false, false});
}

QCoro::Task<> AreaBloc::onMoveGroup(AreaMoveGroup event, Emitter out)
{
    if (event.beforeGroupId && event.groupId == *event.beforeGroupId) {
        co_return;
    }
    const QString before = event.beforeGroupId.value_or(state().getNotHasGroupId());
    auto dragging = m_areaService.groupDrag(state().id, before, event.groupId, uid(), signature());
    const http_api::ApiResponse response = co_await std::move(dragging);
    if (out.isDone() || !response.status) {
        co_return;
    }
    const QList<ChannelGroup> &current = state().groupList;
    const auto dragged = std::find_if(current.begin(), current.end(),
                                      [&](const ChannelGroup &g) { return g.id == event.groupId; });
    if (dragged == current.end()) {
        co_return;
    }
    QList<ChannelGroup> groups;
    for (const auto &group : current) {
        if (group.id == event.groupId) {
            continue;
        }
        groups.append(group);
        if (event.beforeGroupId && group.id == *event.beforeGroupId) {
            groups.append(*dragged);
        }
    }
    if (!event.beforeGroupId) {
        groups.insert(std::min<qsizetype>(1, groups.size()), *dragged);
    } else if (groups.size() < current.size()) {
        groups.append(*dragged); // the before group was not in the list: keep the group
    }
    AreaStateChanges changes;
    changes.groupList = std::move(groups);
    out(state().copyWith(changes));
    add(AreaChannelListFetching{false, false});
}

QCoro::Task<> AreaBloc::onMoveUser(AreaMoveUser event, Emitter out)
{
    auto moving = m_areaService.dragInto(m_areaId, event.fromChannelId, event.toChannelId, event.uid, uid(), signature());
    const http_api::ApiResponse response = co_await std::move(moving);
    if (!out.isDone() && response.status) {
        add(AreaChannelListFetching{false, false});
    }
}

QCoro::Task<> AreaBloc::onDragInto(AreaDragInto event, Emitter out)
{
    auto moving = m_areaService.dragInto(event.areaId, event.fromChannelId, event.toChannelId, event.uid, uid(),
                                         signature());
    co_await std::move(moving);
    if (!out.isDone()) {
        add(AreaFetchChannelMember{{event.toChannelId, event.fromChannelId}, {}});
    }
}

QCoro::Task<> AreaBloc::onChanelAllDrag(AreaChanelAllDrag event, Emitter out)
{
    auto moving = m_areaService.moveLowerLevel(event.areaId, event.channelId, event.toChannelId, uid(), signature());
    const http_api::ApiResponse response = co_await std::move(moving);
    if (!out.isDone() && response.status) {
        add(AreaChannelListFetching{false, false});
    }
}

} // namespace zeph
