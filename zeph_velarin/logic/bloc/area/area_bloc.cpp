#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/chatting/unread_counts.h"

#include "data/data/area_data_detail_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/last_text_channel_provider.h"
#include "data/data/area/area_data_provider.h"
#include "data/data/area_voice_member_data_provider.h"
#include "service/account/auth_data_provider.h"
#include "data/models/message.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_area_channel_setting_changed.h"
#include "data/socket/st_area_payloads.h"
#include "data/socket/st_voice_channel_payloads.h"
#include "env_service/env_service.h"
#include "etc/error/error_service.h"
#include "etc/network/network_records.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <algorithm>
#include <limits>

namespace zeph {

namespace {

// A QTimer's interval is an int of milliseconds; longer waits are armed in steps of this.
constexpr qint64 kMaxTimerStepMs = 24LL * 24 * 60 * 60 * 1000;

// A selection always publishes: its stamp is the clock, but never the previous stamp again,
// so selecting the same channel twice within one millisecond still gives a new state.
AreaStateChanges selection(const QString &channelId, qint64 previousStamp)
{
    AreaStateChanges changes;
    changes.selectedTextChannelId = channelId;
    changes.timestamp = std::max(QDateTime::currentMSecsSinceEpoch(), previousStamp + 1);
    return changes;
}

} // namespace

AreaJoinChannel AreaJoinChannel::fromChannel(const Channel &channel)
{
    AreaJoinChannel join;
    join.channelId = channel.id;
    join.isVoice = isVoiceChannel(channel);
    join.isText = isTextChannel(channel);
    join.selectFirst = channel.channelType == ChannelTypeDetail::textChannel
        || channel.channelType == ChannelTypeDetail::voiceChannel;
    return join;
}

AreaBloc::AreaBloc(SessionContext session, QString areaId, qint64 timestamp, QObject *parent)
    : Bloc(AreaState::initial(areaId, timestamp), parent)
    , m_session(session)
    , m_areaId(std::move(areaId))
    , m_counts(UnreadCounts::shared(m_session.repository()))
{
    on<AreaInit>(&AreaBloc::onInit);
    on<AreaChannelListFetching>(&AreaBloc::onChannelListFetching);
    on<AreaJoinMainPage>(&AreaBloc::onJoinMainPage);
    on<UpdateMessageUnread>(&AreaBloc::onUpdateMessageUnread);
    on<AreaUpdatedChannelListMentionCount>(&AreaBloc::onMentionCount);
    on<AreaUpdatedChannelListMentionCountWithChannelId>(&AreaBloc::onMentionCountWithChannelId);
    on<AreaUpdatedChannelListWithMentionList>(&AreaBloc::onMentionList);
    on<AreaFetchChannelMember>(&AreaBloc::onFetchChannelMember, bloc::Policy::sequential());
    on<AreaJoinChannel>(&AreaBloc::onJoinChannel);
    on<AreaExitTextChannel>(&AreaBloc::onExitTextChannel);
    on<AreaChannelInfoFetching>(&AreaBloc::onChannelInfoFetching);
    on<AreaChannelInfoAltering>(&AreaBloc::onChannelInfoAltering);
    on<ChannelCreating>(&AreaBloc::onChannelCreating, bloc::Policy::droppable());
    on<AreaAddChannel>(&AreaBloc::onAddChannel);
    on<AreaAddCategories>(&AreaBloc::onAddCategories);
    on<AreaChangeGroup>(&AreaBloc::onChangeGroup);
    on<AreaDeleteChannel>(&AreaBloc::onDeleteChannel);
    on<AreaDeleteGroup>(&AreaBloc::onDeleteGroup);
    on<AreaMoveChannel>(&AreaBloc::onMoveChannel);
    on<AreaMoveGroup>(&AreaBloc::onMoveGroup);
    on<AreaMoveUser>(&AreaBloc::onMoveUser);
    on<AreaDragInto>(&AreaBloc::onDragInto);
    on<AreaChanelAllDrag>(&AreaBloc::onChanelAllDrag);
    on<AreaChannelExpandToggle>(&AreaBloc::onExpandToggle);
    on<AreaChannelExpandRecover>(&AreaBloc::onExpandRecover);
    on<AreaAddOrRemoveOpenedChannelGroup>(&AreaBloc::onOpenedGroupToggle);
    on<AreaOpenTimer>(&AreaBloc::onOpenTimer);
    on<AreaCloseTimer>(&AreaBloc::onCloseTimer);
    on<AreaGetAreaInfo>(&AreaBloc::onGetAreaInfo);
    on<AreaInfoChanged>(&AreaBloc::onInfoChanged);
    on<AreaDetailsChanged>(&AreaBloc::onDetailsChanged);
    on<AreaDetailUpdate>(&AreaBloc::onDetailUpdate);
    on<AreaDetailBasicUpdateAreaAvatar>(&AreaBloc::onUpdateAvatar);
    on<AreaDetailBasicUpdateAreaBanner>(&AreaBloc::onUpdateBanner);
    on<AreaChangeIdentityName>(&AreaBloc::onChangeIdentityName);
    on<AreaTextForbiddenFetching>(&AreaBloc::onTextForbiddenFetching);
    on<AreaTextForbiddenChanged>(&AreaBloc::onTextForbiddenChanged);
    on<AreaVoiceForbiddenChanged>(&AreaBloc::onVoiceForbiddenChanged);
    on<AreaDisableTextSelector>(&AreaBloc::onDisableTextSelector);
    on<AreaDisableVoiceSelector>(&AreaBloc::onDisableVoiceSelector);
    on<AreaRecoverText>(&AreaBloc::onRecoverText);
    on<AreaRecoverVoice>(&AreaBloc::onRecoverVoice);
    on<AreaExitFromVoiceChannel>(&AreaBloc::onExitFromVoiceChannel);
    on<AreaUserVolumeChange>(&AreaBloc::onUserVolumeChange);
    on<AreaSetUserVolume>(&AreaBloc::onSetUserVolume, bloc::Policy::sequential());
    on<AreaChangeIsPublic>([](const AreaChangeIsPublic &, Emitter) {});
    on<AreaUpdateTimestamp>([](const AreaUpdateTimestamp &, Emitter) {});
}

AreaBloc::~AreaBloc()
{
    for (const auto &connection : std::as_const(m_subscriptions)) {
        QObject::disconnect(connection);
    }
    stopTimers();
}

void AreaBloc::unregisterEvents()
{
    for (const auto &connection : std::as_const(m_subscriptions)) {
        QObject::disconnect(connection);
    }
    m_subscriptions.clear();
}

void AreaBloc::closeTimers()
{
    m_active = false;
    stopTimers();
}

bool AreaBloc::isHolderClosed() const
{
    return isClosed();
}

void AreaBloc::setTimersOpen(bool open)
{
    if (open) {
        addIfOpen(AreaOpenTimer{});
    } else {
        addIfOpen(AreaCloseTimer{});
    }
}

void AreaBloc::rejoinTextChannel(const QString &channelId)
{
    for (const Channel &channel : state().channelList) {
        if (channel.id == channelId
            && (channel.channelType == ChannelTypeDetail::textChannel
                || channel.channelType == ChannelTypeDetail::privacyTextChannel)) {
            addIfOpen(AreaJoinChannel::fromChannel(channel));
            return;
        }
    }
}

void AreaBloc::refreshOnReentry()
{
    addIfOpen(AreaGetAreaInfo{});
    addIfOpen(AreaChannelListFetching{false, true});
    addIfOpen(AreaUpdatedChannelListMentionCount{true});
}

void AreaBloc::joinTextChannel(const QString &channelId)
{
    addIfOpen(AreaJoinChannel{channelId, false, true, false});
}

void AreaBloc::close()
{
    if (isClosed()) {
        return;
    }
    unregisterEvents();
    // What the close-timer event does, done now: the holder closes right after and would
    // not handle the event any more.
    closeTimers();
    BlocBase::close();
}

int AreaBloc::liveTimerCount() const
{
    int live = 0;
    for (const QPointer<QTimer> &timer : {m_listTimer, m_infoTimer, m_voiceBanTimer, m_textBanTimer}) {
        live += timer && timer->isActive() ? 1 : 0;
    }
    for (const auto &timer : m_ownedTimers) {
        live += timer && timer->isActive() ? 1 : 0;
    }
    return live;
}

void AreaBloc::stopTimers()
{
    for (QPointer<QTimer> *slot : {&m_listTimer, &m_infoTimer, &m_voiceBanTimer, &m_textBanTimer}) {
        if (*slot) {
            (*slot)->stop();
            (*slot)->deleteLater();
        }
        *slot = nullptr;
    }
    for (const auto &timer : std::as_const(m_ownedTimers)) {
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    }
    m_ownedTimers.clear();
}

QString AreaBloc::uid() const { return m_session.identity().uid(); }
QString AreaBloc::signature() const { return m_session.identity().signature(); }

void AreaBloc::addIfOpen(AreaEvent event)
{
    if (!isClosed()) {
        add(std::move(event));
    }
}

QTimer *AreaBloc::startOwnedTimer(std::chrono::milliseconds delay, std::function<void()> fire)
{
    m_ownedTimers.removeAll(nullptr);
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, this, [this, timer, fire = std::move(fire)] {
        m_ownedTimers.removeAll(timer);
        timer->deleteLater();
        if (!isClosed()) {
            fire();
        }
    });
    m_ownedTimers.append(timer);
    timer->start(timing::scaled(delay));
    return timer;
}

void AreaBloc::armBanTimer(QPointer<QTimer> &slot, std::optional<QDateTime> endTime, std::function<void()> fire)
{
    if (slot) {
        slot->stop();
        slot->deleteLater();
    }
    const qint64 end = endTime ? endTime->toMSecsSinceEpoch() : 0;
    auto remaining = std::make_shared<qint64>(std::max<qint64>(0, end - QDateTime::currentMSecsSinceEpoch()));
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    slot = timer;
    auto step = std::make_shared<qint64>(0);
    auto arm = [timer, remaining, step] {
        *step = std::min(*remaining, kMaxTimerStepMs);
        timer->start(*step == 0 ? std::chrono::milliseconds(0) : timing::scaled(std::chrono::milliseconds(*step)));
    };
    QObject::connect(timer, &QTimer::timeout, this, [this, timer, remaining, step, arm, fire = std::move(fire)] {
        *remaining -= *step;
        if (*remaining > 0) {
            arm();
            return;
        }
        timer->deleteLater();
        if (!isClosed()) {
            fire();
        }
    });
    arm();
}

// ---- Subscriptions ------------------------------------------------------------------------

void AreaBloc::registerEvents()
{
    ImRepository &im = m_session.repository();
    m_subscriptions.append(im.areaEvent(this, [this](const SocketPayload &payload) { onPushedAreaEvent(payload); }));
    m_subscriptions.append(im.messagesComing(this, [this](const Message &message) { onMessageComing(message); }));
    m_subscriptions.append(QObject::connect(m_counts.get(), &UnreadCounts::unreadCounted, this,
                                            [this](const QString &areaId, const QString &channelId, int count) {
                                                onUnreadCounted(areaId, channelId, count);
                                            }));
    m_subscriptions.append(QObject::connect(m_counts.get(), &UnreadCounts::mentionsCounted, this,
                                            [this](const QString &areaId, const QList<ChannelMentionCount> &counts) {
                                                onMentionsCounted(areaId, counts);
                                            }));
    m_subscriptions.append(QObject::connect(m_counts.get(), &UnreadCounts::wholeAreaChanged, this,
                                            [this](const QString &areaId) { onWholeAreaChanged(areaId); }));
    m_counts->follow();
    m_subscriptions.append(im.networkStateChanged(this, [this](const NetworkChangedEvent &event) {
        if (event.status && m_active) {
            addIfOpen(AreaChannelListFetching{false, true});
        }
    }));
    m_subscriptions.append(QObject::connect(&m_session.channels(), &ChannelDataProvider::joinChannelStream,
                                            this, [this](const AreaChannelJoined &joined) {
                                                if (joined.areaId == state().id) {
                                                    addIfOpen(AreaJoinChannel{joined.channelId, true, false, true});
                                                }
                                            }));
    m_subscriptions.append(QObject::connect(&m_session.areaDetails(),
                                            &AreaDataDetailProvider::areaDetailChanged, this,
                                            [this](const AreaDetailChange &change) {
                                                if (change.detail.id == state().id) {
                                                    addIfOpen(AreaDetailsChanged{change.detail});
                                                    addIfOpen(AreaUpdatedChannelListMentionCount{true});
                                                }
                                            }));
}

void AreaBloc::onMessageComing(const Message &message)
{
    const MessageCommon &common = message.common();
    // Another user's message changes the counts through the engine's unread event, which the
    // owner of the counts reads once for every holder.
    if (common.areaId.isEmpty() || !common.fromSelf) {
        return;
    }
    addIfOpen(UpdateMessageUnread{common.channelId, true});
}

void AreaBloc::onUnreadCounted(const QString &areaId, const QString &channelId, int count)
{
    if (!m_active || areaId != state().id) {
        return;
    }
    addIfOpen(UpdateMessageUnread{channelId, false, count});
}

void AreaBloc::onMentionsCounted(const QString &areaId, const QList<ChannelMentionCount> &counts)
{
    if (!m_active || areaId != state().id) {
        return;
    }
    addIfOpen(AreaUpdatedChannelListWithMentionList{counts});
}

void AreaBloc::onWholeAreaChanged(const QString &areaId)
{
    if (!m_active || areaId != state().id) {
        return;
    }
    const QStringList channels = state().channelsId();
    m_counts->refresh(areaId, channels, channels);
}

void AreaBloc::onPushedAreaEvent(const SocketPayload &payload)
{
    if (!payload || isClosed()) {
        return;
    }
    const QString &areaId = state().id;
    auto banEvent = [](const AreaBanFields &ban) {
        const std::optional<qint64> end = ban.disableEndTime();
        return std::make_pair(ban.disabled(),
                              end ? std::optional<QDateTime>(QDateTime::fromMSecsSinceEpoch(*end)) : std::nullopt);
    };
    if (const auto *voice = dynamic_cast<const StAreaPersonVoiceDisabledChanged *>(payload.get())) {
        if (voice->area == areaId) {
            const auto [forbidden, end] = banEvent(*voice);
            add(AreaVoiceForbiddenChanged{forbidden, end});
        }
    } else if (const auto *text = dynamic_cast<const StAreaPersonTextDisabledChanged *>(payload.get())) {
        if (text->area == areaId) {
            const auto [forbidden, end] = banEvent(*text);
            add(AreaTextForbiddenChanged{forbidden, end});
        }
    } else if (const auto *setting = dynamic_cast<const StAreaChannelSettingChanged *>(payload.get())) {
        if (setting->area != areaId) {
            return;
        }
        // The shared cache keeps what it knows that the push does not carry (tag, type from
        // the push itself, counts), so readers never see an unknown type or zeroed counts.
        Channel cached = m_session.channels().cachedChannel(setting->channel).value_or(Channel{});
        if (const Channel *listed = state().findChannel(setting->channel); listed != nullptr && cached.id.isEmpty()) {
            cached = *listed;
        }
        cached.id = setting->channel;
        cached.name = setting->name;
        cached.channelType = setting->chanelTypeDetail();
        cached.disableText = setting->disableText;
        cached.disableVoice = setting->disableVoice;
        cached.textGapSecond = setting->textGapSecond;
        if (setting->maxMember) {
            cached.maxMembers = setting->maxMember;
        }
        m_session.channels().updateChannel(cached);
        add(AreaChannelInfoAltering{setting->channel, setting->name, setting->chanelTypeDetail(), setting->textGapSecond,
                                    setting->disableVoice, setting->disableText, setting->maxMember});
    } else if (const auto *out = dynamic_cast<const StAreaChannelPersonOut *>(payload.get())) {
        if (out->area == areaId && !state().selectedTextChannelId.isEmpty()
            && state().selectedTextChannelId == out->channel && state().findChannel(out->channel) != nullptr) {
            add(AreaExitTextChannel{});
        }
    } else if (const auto *deleted = dynamic_cast<const StAreaChannelDeleted *>(payload.get())) {
        if (deleted->area != areaId) {
            return;
        }
        const auto voice = state().selectedVoiceChannel(m_session.channels());
        const bool isVoiceChannel = voice && voice->id == deleted->channel;
        if (!isVoiceChannel && !state().selectedTextChannelId.isEmpty()
            && state().selectedTextChannelId == deleted->channel && state().findChannel(deleted->channel) != nullptr) {
            add(AreaExitTextChannel{});
        }
        add(AreaChannelListFetching{false, false});
    } else if (const auto *leave = dynamic_cast<const StAreaPersonLeave *>(payload.get())) {
        if (leave->area.value_or(QString()) == areaId && m_active) {
            add(AreaFetchChannelMember{{leave->channel.value_or(QString())}, leave->persons});
        }
    } else if (const auto *enter = dynamic_cast<const StAreaPersonEnter *>(payload.get())) {
        if (!m_active) {
            return;
        }
        if (enter->area.value_or(QString()) == areaId) {
            add(AreaFetchChannelMember{{enter->channel.value_or(QString()), enter->fromChannel.value_or(QString())},
                                       enter->persons});
        } else if (enter->fromArea.value_or(QString()) == areaId) {
            add(AreaFetchChannelMember{{enter->fromChannel.value_or(QString())}, {}});
        }
    } else if (const auto *changed = dynamic_cast<const StAreaChannelsChanged *>(payload.get())) {
        if (changed->area != areaId) {
            return;
        }
        if (m_active) {
            add(AreaChannelListFetching{false, false});
        }
        const auto type = changed->changedType();
        if (type == StAreaChannelChangedType::privateChannelCopy || type == StAreaChannelChangedType::privateChannelCreate) {
            add(AreaGetAreaInfo{});
        }
    } else if (const auto *info = dynamic_cast<const StAreaInfoChanged *>(payload.get())) {
        if (info->area != areaId) {
            return;
        }
        if (m_session.identity().isCurrentUid(info->owner)) {
            add(AreaGetAreaInfo{});
        }
        add(AreaInfoChanged{info->name, info->code, info->avatar, m_areaId});
    } else if (const auto *song = dynamic_cast<const StAreaChannelSongStateChanged *>(payload.get())) {
        if (song->area == areaId && song->songStatus == QLatin1String("CHANNEL_SONG_CREATE")) {
            add(AreaFetchChannelMember{{song->channel}, {}});
        }
    }
}

// ---- Start-up, list and counts ------------------------------------------------------------

QCoro::Task<> AreaBloc::onInit(AreaInit, Emitter out)
{
    auto loading = m_session.areas().initGroupExpandedFromStore(m_areaId);
    co_await std::move(loading);
    if (out.isDone()) {
        co_return;
    }
    add(AreaOpenTimer{});
    add(AreaGetAreaInfo{});
    add(AreaChannelListFetching{true, true});
    add(AreaDisableTextSelector{});
    add(AreaDisableVoiceSelector{});
    add(AreaChannelExpandRecover{});
    registerEvents();
}

QCoro::Task<> AreaBloc::onChannelListFetching(AreaChannelListFetching event, Emitter out)
{
    auto fetching = m_session.areas().fetchChannelList(m_areaId);
    const std::optional<ChannelsWithGroups> fetched = co_await std::move(fetching);
    if (out.isDone()) {
        co_return;
    }
    if (!fetched) {
        if (event.isInitial && m_active) {
            // Tried again with a growing pause instead of at once, so an unreachable server
            // is not hammered while the area is on screen.
            const auto delay = m_firstLoadRetry;
            m_firstLoadRetry = std::min(m_firstLoadRetry * 2, kFirstLoadRetryMax);
            startOwnedTimer(delay, [this, event] {
                if (m_active) {
                    add(event);
                }
            });
        }
        co_return;
    }
    m_firstLoadRetry = kFirstLoadRetryStart;

    const AreaState &current = state();
    QList<Channel> channels;
    channels.reserve(fetched->channels.size());
    for (const auto &channel : fetched->channels) {
        m_session.channels().updateChannel(channel);
        Channel kept = channel;
        kept.unreadNumber = current.channelUnread(channel.id);
        channels.append(kept);
    }
    if (env_service::EnvService::forceChannelMemberPolling() || event.refreshMembers) {
        QStringList voiceIds;
        for (const auto &channel : channels) {
            if (isVoiceChannel(channel)) {
                voiceIds.append(channel.id);
            }
        }
        add(AreaFetchChannelMember{voiceIds, {}});
    }
    const bool nothingSelected = current.selectedTextChannelId.isEmpty()
        && std::none_of(channels.begin(), channels.end(),
                        [&](const Channel &c) { return c.id == current.selectedTextChannelId; });
    AreaState next =
        state().copyWithGroupListRetainCollapsed(fetched->groups, m_session.areas().groupExpandedByAreaId(m_areaId));
    next.channelList = channels;
    out(std::move(next));
    if (out.isDone()) {
        co_return;
    }
    // Handlers without waits run inside `add`: the home page is looked up in the new list.
    if (nothingSelected) {
        add(AreaJoinMainPage{QStringLiteral("selectedTextChannelIsNotAccessible")});
    }

    QStringList textIds;
    for (const auto &channel : std::as_const(state().channelList)) {
        if (isTextChannel(channel)) {
            textIds.append(channel.id);
        }
    }
    for (const auto &channelId : std::as_const(textIds)) {
        add(UpdateMessageUnread{channelId, false});
    }
    if (!event.isInitial) {
        add(AreaUpdatedChannelListMentionCount{false});
        co_return;
    }
    if (LastTextChannelProvider::lastTextChannelId(m_areaId).isEmpty() && !state().selectedTextChannelId.isEmpty()) {
        add(AreaJoinMainPage{QStringLiteral("channel list enterMainPageChannel")});
    }
    // Ends early when the holder goes or the process ends, so no wait outlives them.
    timing::Pause recheck(timing::scaled(kUnreadRecheckDelay), this);
    if (!co_await recheck || out.isDone()) {
        co_return;
    }
    for (const auto &channelId : std::as_const(textIds)) {
        add(UpdateMessageUnread{channelId, false});
    }
    add(AreaUpdatedChannelListMentionCount{false});
}

void AreaBloc::onJoinMainPage(AreaJoinMainPage, Emitter)
{
    if (const auto home = state().homePageChannel()) {
        add(AreaJoinChannel::fromChannel(*home));
    }
}

QCoro::Task<> AreaBloc::onUpdateMessageUnread(UpdateMessageUnread event, Emitter out)
{
    std::optional<int> count = event.fromSelf ? 0 : event.count;
    if (!event.fromSelf && !event.count) {
        auto counting = m_session.repository().getUnreadMessageCount(event.channelId, m_areaId);
        count = co_await std::move(counting);
        if (out.isDone()) {
            co_return;
        }
    }
    if (!count || state().findChannel(event.channelId) == nullptr) {
        co_return;
    }
    QList<Channel> channels = state().channelList;
    for (auto &channel : channels) {
        if (channel.id == event.channelId) {
            channel.unreadNumber = *count;
        }
    }
    AreaStateChanges changes;
    changes.channelList = std::move(channels);
    out(state().copyWith(changes));
}

QCoro::Task<> AreaBloc::onMentionCount(AreaUpdatedChannelListMentionCount event, Emitter out)
{
    QList<ChannelMentionCount> counts;
    if (event.fromRemote) {
        auto asking = m_session.repository().getChannelMentionUnreadCountFromRemote(m_areaId);
        counts = co_await std::move(asking);
    } else {
        auto asking = m_session.repository().getChannelMentionUnreadCountFromLocal(m_areaId);
        counts = co_await std::move(asking);
    }
    if (out.isDone()) {
        co_return;
    }
    add(AreaUpdatedChannelListWithMentionList{counts});
}

QCoro::Task<> AreaBloc::onMentionCountWithChannelId(AreaUpdatedChannelListMentionCountWithChannelId event, Emitter out)
{
    auto asking = m_session.repository().getChannelMentionUnreadCountByChannelFromLocal(event.channelId);
    QList<ChannelMentionCount> counts = co_await std::move(asking);
    if (out.isDone()) {
        co_return;
    }
    add(AreaUpdatedChannelListWithMentionList{counts});
}

void AreaBloc::onMentionList(AreaUpdatedChannelListWithMentionList event, Emitter out)
{
    if (event.counts.isEmpty()) {
        return;
    }
    QMap<QString, int> map = state().channelMentionUnreadCountMap;
    for (const auto &count : std::as_const(event.counts)) {
        map.insert(count.channelId, static_cast<int>(std::clamp<qint64>(count.count, 0, std::numeric_limits<int>::max())));
    }
    AreaStateChanges withMap;
    withMap.channelMentionUnreadCountMap = map;
    out(state().copyWith(withMap));
    QList<Channel> channels = state().channelList;
    for (auto &channel : channels) {
        const auto found = map.constFind(channel.id);
        if (found != map.constEnd()) {
            channel.unreadMentionCount = *found;
        }
    }
    AreaStateChanges withChannels;
    withChannels.channelList = std::move(channels);
    out(state().copyWith(withChannels));
}

void AreaBloc::onFetchChannelMember(AreaFetchChannelMember event, Emitter)
{
    if (!m_active) {
        return;
    }
    event.channelIds.removeAll(QString());
    event.userIds.removeAll(QString());
    if (event.channelIds.isEmpty() && event.userIds.isEmpty()) {
        return;
    }
    QStringList refresh = event.channelIds;
    auto &members = m_session.voiceMembers();
    for (const auto &user : std::as_const(event.userIds)) {
        for (const auto &channel : std::as_const(state().channelList)) {
            if (members.inChannelUserIdList(channel.id).contains(user)) {
                refresh.append(channel.id);
            }
        }
    }
    for (const auto &channelId : std::as_const(refresh)) {
        members.updateChannelMemberWaitForEventCycle(state().id, channelId);
    }
}

// ---- Joins and channel info ---------------------------------------------------------------

QCoro::Task<> AreaBloc::onJoinChannel(AreaJoinChannel event, Emitter out)
{
    if (state().channelList.isEmpty()) {
        // The list has not arrived yet: look again a few times, then give the join up.
        auto checks = std::make_shared<int>(0);
        auto *timer = new QTimer(this);
        m_ownedTimers.removeAll(nullptr);
        m_ownedTimers.append(timer);
        QObject::connect(timer, &QTimer::timeout, this, [this, timer, checks, event] {
            try {
                ++*checks;
                if (!state().channelList.isEmpty()) {
                    timer->stop();
                    timer->deleteLater();
                    add(event);
                } else if (*checks >= kJoinRetryChecks) {
                    timer->stop();
                    timer->deleteLater();
                }
            } catch (const std::exception &error) {
                timer->stop();
                timer->deleteLater();
                ErrorService::errorOnce(QStringLiteral("area_bloc_executeWithTimer"), error);
            }
        });
        timer->start(timing::scaled(kJoinRetryPeriod));
        co_return;
    }
    if (event.isVoice) {
        // The channel just left still lists the user until it is fetched again: the user's own
        // id names it (the current voice channel is already the joined one).
        add(AreaFetchChannelMember{{event.channelId, m_session.channels().currentVoiceChannelId()}, {uid()}});
    }
    if (event.isText) {
        add(AreaTextForbiddenFetching{});
        if (event.channelId == state().selectedTextChannelId) {
            const Channel *held = state().findChannel(event.channelId);
            if (held == nullptr || !state().channelAccessible(*held)) {
                co_return;
            }
        }
        const QString previous = state().selectedTextChannelId;
        const quint64 choice = ++m_textJoins;
        if (event.selectFirst) {
            out(state().copyWith(selection(event.channelId, state().timestamp)));
        }
        auto joining = m_session.channels().joinTextChannel(m_areaId, event.channelId);
        const bool joined = co_await std::move(joining);
        if (out.isDone() || choice != m_textJoins) {
            // A person who clicks one channel and then quickly another ends on the second: the
            // first one's answer neither selects, restores nor records anything.
            co_return;
        }
        if (!joined) {
            if (event.selectFirst) {
                out(state().copyWith(selection(previous, state().timestamp)));
            }
            LastTextChannelProvider::removeTextChannelCache(m_areaId);
            co_return;
        }
        out(state().copyWith(selection(event.channelId, state().timestamp)));
        LastTextChannelProvider::setTextChannelCache(m_areaId, event.channelId);
    }
    add(AreaChannelInfoFetching{event.channelId});
    const QString channelId = event.channelId;
    startOwnedTimer(kInfoRefetchDelay, [this, channelId] { add(AreaChannelInfoFetching{channelId}); });
}

void AreaBloc::onExitTextChannel(AreaExitTextChannel, Emitter)
{
    add(AreaJoinMainPage{QStringLiteral("AreaExitTextChannel")});
}

QCoro::Task<> AreaBloc::onExpandToggle(AreaChannelExpandToggle event, Emitter out)
{
    QStringList expanded = state().expandedVoiceChannels;
    if (event.expand == expanded.contains(event.channelId)) {
        co_return;
    }
    if (event.expand) {
        expanded.append(event.channelId);
    } else {
        expanded.removeAll(event.channelId);
    }
    expanded.sort();
    AreaStateChanges changes;
    changes.expandedVoiceChannels = expanded;
    out(state().copyWith(changes));
    AreaDataProvider::ExpandedMap map;
    for (const auto &id : std::as_const(expanded)) {
        map.insert(id, true);
    }
    auto storing = m_session.areas().setVoiceChannelExpandedToFile(m_areaId, map);
    co_await std::move(storing);
}

QCoro::Task<> AreaBloc::onExpandRecover(AreaChannelExpandRecover, Emitter out)
{
    auto loading = m_session.areas().initChannelExpandedFromStore(m_areaId);
    co_await std::move(loading);
    if (out.isDone()) {
        co_return;
    }
    const auto map = m_session.areas().voiceChannelExpandedByAreaId(m_areaId);
    QStringList expanded;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value()) {
            expanded.append(it.key());
        }
    }
    // The map has no order of its own; the list is kept sorted like every toggle keeps it.
    expanded.sort();
    AreaStateChanges changes;
    changes.expandedVoiceChannels = expanded;
    out(state().copyWith(changes));
}

void AreaBloc::onOpenedGroupToggle(AreaAddOrRemoveOpenedChannelGroup event, Emitter out)
{
    QList<ChannelGroup> groups = state().groupList;
    AreaDataProvider::ExpandedMap map;
    for (auto &group : groups) {
        if (group.id == event.id) {
            group.groupExpanded = !group.groupExpanded;
        }
        map.insert(group.id, group.groupExpanded);
    }
    // Started, not awaited: the file catches up on its own.
    m_session.areas().setGroupExpandedToFile(m_areaId, map);
    AreaStateChanges changes;
    changes.groupList = std::move(groups);
    out(state().copyWith(changes));
}

// ---- Timers, area info, bans, moderation, volumes -----------------------------------------

void AreaBloc::onOpenTimer(AreaOpenTimer, Emitter)
{
    m_active = true;
    m_session.voiceMembers().changeAreaId(m_areaId);
    if (!m_listTimer) {
        m_listTimer = new QTimer(this);
        QObject::connect(m_listTimer, &QTimer::timeout, this, [this] {
            if (env_service::EnvService::forceChannelListPolling()) {
                addIfOpen(AreaChannelListFetching{false, false});
            }
        });
        m_listTimer->start(timing::scaled(kListPollPeriod));
    }
    if (!m_infoTimer) {
        m_infoTimer = new QTimer(this);
        QObject::connect(m_infoTimer, &QTimer::timeout, this, [this] {
            if (env_service::EnvService::forceChannelListPolling()) {
                addIfOpen(AreaGetAreaInfo{});
            }
        });
        m_infoTimer->start(timing::scaled(kInfoPollPeriod));
    }
}

void AreaBloc::onCloseTimer(AreaCloseTimer, Emitter)
{
    m_active = false;
    for (QPointer<QTimer> *slot : {&m_listTimer, &m_infoTimer}) {
        if (*slot) {
            (*slot)->stop();
            (*slot)->deleteLater();
        }
        *slot = nullptr;
    }
}

} // namespace zeph
