#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area/remote_volume_sink.h"
#include "logic/bloc/chatting/unread_counts.h"

#include "data/data/area_data_detail_provider.h"
#include "data/data/area_voice_member_data_provider.h"
#include "service/account/auth_data_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/account/image_upload_provider.h"
#include "data/data/last_text_channel_provider.h"
#include "data/data/area/area_data_provider.h"
#include "data/data/user_voice_provider.h"
#include "data/models/message.h"
#include "data/models/session.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_area_channel_setting_changed.h"
#include "data/socket/st_area_payloads.h"
#include "data/socket/st_voice_channel_payloads.h"
#include "env_service/env_service.h"
#include "etc/error/error_service.h"
#include "etc/network/network_records.h"
#include "etc/toast/toast_service.h"
#include "timing/durations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <qcoro/qcorotimer.h>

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

bool answered(const http_api::ApiResponse &response) { return response.status; }

QList<ui::SliderValue> selectorFrom(const http_api::ApiResponse &response)
{
    if (!response.status || !response.data || !response.data->is_array()) {
        return {};
    }
    return ui::SliderValue::listFromJson(*response.data);
}

// A private per-user folder for crops on their way to the server; other local users cannot
// read or replace files in it.
QString privateUploadFolder()
{
    const QString user = qEnvironmentVariable("USER", QStringLiteral("user"));
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("wendro-uploads-") + user);
    QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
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
    co_await QCoro::sleepFor(timing::scaled(kUnreadRecheckDelay));
    if (out.isDone()) {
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
        if (event.selectFirst) {
            out(state().copyWith(selection(event.channelId, state().timestamp)));
        }
        auto joining = m_session.channels().joinTextChannel(m_areaId, event.channelId);
        const bool joined = co_await std::move(joining);
        if (out.isDone()) {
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

QCoro::Task<> AreaBloc::onGetAreaInfo(AreaGetAreaInfo, Emitter out)
{
    auto fetching = m_session.areaDetails().fetchAreaDetailInfo(m_areaId);
    co_await std::move(fetching);
    if (!out.isDone()) {
        add(AreaUpdatedChannelListMentionCount{true});
    }
}

void AreaBloc::onInfoChanged(AreaInfoChanged event, Emitter out)
{
    if (event.areaId != state().id) {
        return;
    }
    AreaStateChanges changes;
    changes.areaAvatar = event.avatar;
    changes.areaName = event.name;
    changes.code = event.code;
    out(state().copyWith(changes));
}

void AreaBloc::onDetailsChanged(AreaDetailsChanged event, Emitter out)
{
    const AreaDetail &detail = event.detail;
    if (detail.id != state().id) {
        return;
    }
    AreaStateChanges changes;
    changes.code = detail.code;
    changes.areaName = detail.name;
    changes.areaAvatar = detail.avatar;
    changes.areaBanner = detail.banner;
    changes.role = detail.role;
    changes.level = detail.level;
    changes.isPublic = detail.isPublic;
    changes.privilegeKeys = detail.privilegeKeys;
    changes.privateChannels = detail.privateChannels;
    changes.roles = detail.areaRoles;
    out(state().copyWith(changes));
    if (!state().isSelectedTextChannelAccessible()) {
        add(AreaJoinMainPage{QStringLiteral("selectedTextChannelIsNotAccessible")});
    }
}

void AreaBloc::onDetailUpdate(AreaDetailUpdate event, Emitter out)
{
    AreaStateChanges changes;
    changes.areaName = event.name;
    out(state().copyWith(changes));
}

QCoro::Task<> AreaBloc::uploadPicture(ImageCropperConfig config, bool banner, Emitter out)
{
    try {
        QTemporaryFile crop(QDir(privateUploadFolder()).filePath(QStringLiteral("crop-XXXXXX.png")));
        if (!crop.open()) {
            throw std::runtime_error("no private file for the crop");
        }
        crop.close();
        const QSizeF size = banner ? QSizeF(652, 390) : QSizeF(200, 200);
        const UploadImageType type = banner ? UploadImageType::areaBanner : UploadImageType::areaAvatar;
        auto uploading = m_session.imageUploads().uploadImageForCorp(config, crop.fileName(), size, type);
        const std::optional<UploadImageDetail> uploaded = co_await std::move(uploading);
        if (out.isDone() || !uploaded) {
            co_return;
        }
        auto updating = banner ? m_session.areas().updateAreaBanner(m_areaId, uploaded->path)
                               : m_session.areas().updateAreaAvatar(m_areaId, uploaded->path);
        const bool updated = co_await std::move(updating);
        if (!out.isDone() && updated) {
            add(AreaGetAreaInfo{});
        }
    } catch (const std::exception &error) {
        ToastService::debugError(QStringLiteral("convert failed"));
        ErrorService::error(error);
    }
}

QCoro::Task<> AreaBloc::onUpdateAvatar(AreaDetailBasicUpdateAreaAvatar event, Emitter out)
{
    auto task = uploadPicture(event.config, false, out);
    co_await std::move(task);
}

QCoro::Task<> AreaBloc::onUpdateBanner(AreaDetailBasicUpdateAreaBanner event, Emitter out)
{
    auto task = uploadPicture(event.config, true, out);
    co_await std::move(task);
}

void AreaBloc::onChangeIdentityName(AreaChangeIdentityName event, Emitter out)
{
    QList<AreaRole> roles = state().roles;
    for (auto &role : roles) {
        if (role.id == event.role.id) {
            role = role.copyWith(event.role.name);
        }
    }
    AreaStateChanges changes;
    changes.roles = std::move(roles);
    out(state().copyWith(changes)); // equal by role ids: kept until the next detail change
}

QCoro::Task<> AreaBloc::onTextForbiddenFetching(AreaTextForbiddenFetching, Emitter out)
{
    const quint64 changesBefore = m_textBanChanges;
    auto checking = m_areaService.checkMemberState(m_areaId, uid(), uid(), signature());
    const http_api::ApiResponse response = co_await std::move(checking);
    if (out.isDone() || !response.status || !response.data || !response.data->is_object()) {
        co_return;
    }
    if (m_textBanChanges != changesBefore) {
        // A ban pushed (or ended) while the answer was on its way is newer than the answer.
        co_return;
    }
    const auto found = response.data->find("disableTextTo");
    if (found != response.data->end() && found->is_number_integer()) {
        // Through the ban event, so an end already past lifts at once and a future one on time.
        add(AreaTextForbiddenChanged{true, QDateTime::fromMSecsSinceEpoch(found->get<qint64>())});
        co_return;
    }
    AreaStateChanges changes;
    changes.isTextForbidden = false;
    out(state().copyWith(changes));
}

void AreaBloc::onTextForbiddenChanged(AreaTextForbiddenChanged event, Emitter out)
{
    ++m_textBanChanges;
    const bool forbidden = event.forbidden;
    armBanTimer(m_textBanTimer, event.endTime, [this, forbidden] {
        if (forbidden) {
            add(AreaTextForbiddenChanged{false, std::nullopt});
        }
    });
    AreaStateChanges changes;
    changes.isTextForbidden = forbidden;
    changes.textForbiddenEndTime = event.endTime.value_or(QDateTime::fromMSecsSinceEpoch(0));
    out(state().copyWith(changes));
}

void AreaBloc::onVoiceForbiddenChanged(AreaVoiceForbiddenChanged event, Emitter out)
{
    const bool forbidden = event.forbidden;
    armBanTimer(m_voiceBanTimer, event.endTime, [this, forbidden] {
        if (forbidden) {
            add(AreaVoiceForbiddenChanged{false, std::nullopt});
        }
    });
    AreaStateChanges changes;
    changes.isVoiceForbidden = forbidden;
    changes.voiceForbiddenEndTime = event.endTime.value_or(QDateTime::fromMSecsSinceEpoch(0));
    out(state().copyWith(changes));
}

QCoro::Task<> AreaBloc::onDisableTextSelector(AreaDisableTextSelector, Emitter out)
{
    auto asking = m_areaService.disableTextSelector(uid(), signature());
    const http_api::ApiResponse response = co_await std::move(asking);
    if (out.isDone() || !response.status || !response.data || !response.data->is_array()) {
        co_return;
    }
    AreaStateChanges changes;
    changes.disableTextSelector = selectorFrom(response);
    out(state().copyWith(changes));
}

QCoro::Task<> AreaBloc::onDisableVoiceSelector(AreaDisableVoiceSelector, Emitter out)
{
    auto asking = m_areaService.disableVoiceSelector(uid(), signature());
    const http_api::ApiResponse response = co_await std::move(asking);
    if (out.isDone() || !response.status || !response.data || !response.data->is_array()) {
        co_return;
    }
    AreaStateChanges changes;
    changes.disableVoiceSelector = selectorFrom(response);
    out(state().copyWith(changes));
}

void AreaBloc::onRecoverText(AreaRecoverText event, Emitter)
{
    // Started, not awaited; the request layer shows a refusal.
    [](QString area, QString target, QString uid, QString signature) -> QCoro::Task<> {
        auto task = app_api::AreaService().recoverText(area, target, uid, signature);
        co_await std::move(task);
    }(event.areaId, event.uid, uid(), signature());
}

void AreaBloc::onRecoverVoice(AreaRecoverVoice event, Emitter)
{
    [](QString area, QString target, QString uid, QString signature) -> QCoro::Task<> {
        auto task = app_api::AreaService().recoverVoice(area, target, uid, signature);
        co_await std::move(task);
    }(event.areaId, event.uid, uid(), signature());
}

void AreaBloc::onExitFromVoiceChannel(AreaExitFromVoiceChannel event, Emitter)
{
    m_session.areas().moveOutVoiceChannel(m_areaId, event.channelId, event.uid);
}

void AreaBloc::onUserVolumeChange(AreaUserVolumeChange event, Emitter)
{
    if (m_volumeSink != nullptr) {
        m_volumeSink->setRemoteVolume(event.uid, event.enabled ? std::clamp(event.volume, 0.0, 1.0) : 0.0);
    }
    if (event.save) {
        add(AreaSetUserVolume{event.uid, event.volume, event.enabled});
    }
}

void AreaBloc::onSetUserVolume(AreaSetUserVolume event, Emitter)
{
    m_session.userVoices().updateUserVoice(event.uid, event.enabled, event.volume);
}

// ---- Moderation -----------------------------------------------------------------------------

QCoro::Task<bool> AreaBloc::onAreaBanned(QString targetUid, QString areaId)
{
    auto task = app_api::AreaService().block(areaId, targetUid, uid(), signature());
    const http_api::ApiResponse response = co_await std::move(task);
    co_return answered(response);
}

QCoro::Task<bool> AreaBloc::onAreaBannedPost(QString intervalId, QString targetUid, QString areaId)
{
    auto task = app_api::AreaService().disableText(areaId, targetUid, intervalId, uid(), signature());
    const http_api::ApiResponse response = co_await std::move(task);
    co_return answered(response);
}

QCoro::Task<bool> AreaBloc::onAreaBannedVoice(QString intervalId, QString targetUid, QString areaId)
{
    auto task = app_api::AreaService().disableVoice(areaId, targetUid, intervalId, uid(), signature());
    const http_api::ApiResponse response = co_await std::move(task);
    co_return answered(response);
}

} // namespace zeph
