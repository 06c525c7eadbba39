#include "logic/bloc/my_areas/my_areas_bloc.h"

#include "app_api/my_areas_service.h"
#include "app_api/my_areas_service_v2.h"
#include "app_api/area_service.h"
#include "data/data/area/area_data_provider.h"
#include "data/data/area/invitation_channel_provider.h"
#include "logic/bloc/channel_invitation/invite_message_builder.h"
#include "data/data/area_data_detail_provider.h"
#include "data/sdk/repository/area_message.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_area_payloads.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "json_qt/json_qt.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <QDateTime>
#include <QPointer>

#include <qcoro/qcorotimer.h>

#include <stdexcept>

namespace zeph {

namespace {

using json_qt::Json;

// One entry of the joined-area list; none when "id" or "name" is not a text or "level" not an
// integer, which fails the whole fetch.
std::optional<AreaItem> areaItemFromJson(const Json &entry)
{
    const auto text = [&entry](const char *key) -> std::optional<QString> {
        const auto found = entry.find(key);
        if (found == entry.end() || found->is_null()) {
            return QString();
        }
        if (!found->is_string()) {
            return std::nullopt;
        }
        return QString::fromStdString(found->get<std::string>());
    };
    const auto id = entry.find("id");
    const auto name = entry.find("name");
    const auto level = entry.find("level");
    if (id == entry.end() || !id->is_string() || name == entry.end() || !name->is_string() || level == entry.end()
        || !level->is_number_integer()) {
        return std::nullopt;
    }
    const auto avatar = text("avatar");
    const auto banner = text("banner");
    const auto owner = text("owner");
    if (!avatar || !banner || !owner) {
        return std::nullopt;
    }
    return AreaItem{QString::fromStdString(id->get<std::string>()), QString::fromStdString(name->get<std::string>()),
                    *avatar, *banner, *owner};
}

} // namespace

MyAreasBloc::MyAreasBloc(SessionContext session, QString initArea, QObject *parent, Dependencies dependencies)
    : Bloc(MyAreasState{.enterAreaId = std::move(initArea)}, parent)
    , m_session(session)
    , m_dependencies(std::move(dependencies))
{
    ImRepository *im = &session.repository();
    if (!m_dependencies.hasUnread) {
        m_dependencies.hasUnread = [im](QString areaId) { return im->getAreaHasUnreadMessage(areaId); };
    }
    if (!m_dependencies.mentionCounts) {
        m_dependencies.mentionCounts = [im](bool fromRemote) {
            return fromRemote ? im->getAreaMentionUnreadCountFromRemote() : im->getAreaMentionUnreadCountFromLocal();
        };
    }
    if (!m_dependencies.singleMentionCount) {
        m_dependencies.singleMentionCount = [im](QString areaId) {
            return im->getSingleAreaMentionUnreadCountFromRemote(areaId);
        };
    }
    if (!m_dependencies.generateToken) {
        InvitationChannelProvider *invitations = &session.invitations();
        m_dependencies.generateToken = [invitations](QString areaId) {
            return invitations->generateInvitationToken(std::move(areaId));
        };
    }
    if (!m_dependencies.requestSession) {
        m_dependencies.requestSession = [im](QString uid) { return im->requestSession(std::move(uid)); };
    }
    if (!m_dependencies.sendMessage) {
        // Not awaited: delivery is learnt from the status stream.
        m_dependencies.sendMessage = [im](Message message) { (void)im->sendMessage(std::move(message)); };
    }
    if (!m_dependencies.messageStatusChanged) {
        m_dependencies.messageStatusChanged = [im](QObject *context, MessageHandler onStatus) {
            return im->messageStatusChanged(context, std::move(onStatus));
        };
    }
    if (!m_dependencies.nowMs) {
        m_dependencies.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    }
    on<MyAreasInitialize>(&MyAreasBloc::onInitialize);
    on<MyAreasAreaInvite>(&MyAreasBloc::onAreaInvite);
    on<MyAreasFetchAreaList>(&MyAreasBloc::onFetch);
    on<MyAreasInfoUpdated>(&MyAreasBloc::onInfoUpdated);
    on<MyAreasEnterAndJoinArea>(&MyAreasBloc::onEnterAndJoin, bloc::Policy::sequential());
    on<MyAreasAllUnreadMessageOrNot>(&MyAreasBloc::onAllUnread);
    on<MyAreasUnreadMessageOrNot>(&MyAreasBloc::onUnread);
    on<MyAreasRefreshedMentionCount>(&MyAreasBloc::onMentionCount);
    on<MyAreasRefreshedMentionCountWithAreaIdFromRemote>(&MyAreasBloc::onSingleMentionCount);
    on<MyAreaHasAreaQuit>(&MyAreasBloc::onQuit);
    on<MyAreasClearEnterId>(&MyAreasBloc::onClearEnterId);
    on<MyAreasSortChanged>(&MyAreasBloc::onSortChanged);
}

MyAreasBloc::~MyAreasBloc()
{
    endInviteWatches();
    unregisterEvents();
}

void MyAreasBloc::close()
{
    endInviteWatches();
    unregisterEvents();
    Bloc::close();
}

void MyAreasBloc::addIfOpen(MyAreasEvent event)
{
    if (!isClosed()) {
        add(std::move(event));
    }
}

bool MyAreasBloc::isAreaOwner(const QString &areaId) const
{
    return state().isAreaOwner(areaId, m_session.identity().uid());
}

// ---- Streams ------------------------------------------------------------------------------

void MyAreasBloc::registerEvents()
{
    if (m_registered) {
        return;
    }
    m_registered = true;
    ImRepository &im = m_session.repository();
    addSubscription(im.areaMessageComing(this, [this](const AreaMessage &message) { onAreaMessage(message.areaId); }));
    addSubscription(im.messageUnreadChanged(this, [this](const MessageUnreadChanged &change) { onUnreadChanged(change); }));
    addSubscription(im.areaEvent(this, [this](const SocketPayload &payload) { onPushedAreaEvent(payload); }));
    addSubscription(QObject::connect(&m_session.areas(), &AreaDataProvider::areaInfoChanged, this,
                                     [this](const QString &) { addIfOpen(MyAreasFetchAreaList{}); }));
    addSubscription(QObject::connect(&m_session.areaDetails(), &AreaDataDetailProvider::areaDetailChanged,
                                     this, [this](const AreaDetailChange &change) { onAreaDetailChanged(change); }));
}

void MyAreasBloc::onAreaMessage(const QString &areaId)
{
    addIfOpen(MyAreasRefreshedMentionCount{false});
    if (!state().areasHasUnreadMessage.value(areaId, false) && state().isAreaSubscribed(areaId)) {
        addIfOpen(MyAreasUnreadMessageOrNot{areaId});
    }
}

void MyAreasBloc::onUnreadChanged(const MessageUnreadChanged &change)
{
    // Keys that name no joined area are direct sessions.
    if (change.areaId.isEmpty() || !state().isAreaSubscribed(change.areaId)) {
        return;
    }
    addIfOpen(MyAreasRefreshedMentionCount{false});
    addIfOpen(MyAreasUnreadMessageOrNot{change.areaId});
}

void MyAreasBloc::onPushedAreaEvent(const SocketPayload &payload)
{
    if (!payload || isClosed()) {
        return;
    }
    if (dynamic_cast<const StAreaPersonKickOut *>(payload.get()) || dynamic_cast<const StAreaDeleted *>(payload.get())) {
        add(MyAreasFetchAreaList{});
        add(MyAreasClearEnterId{});
    } else if (const auto *info = dynamic_cast<const StAreaInfoChanged *>(payload.get())) {
        add(MyAreasInfoUpdated{info->name, info->area, info->avatar, info->owner});
    }
}

void MyAreasBloc::onAreaDetailChanged(const AreaDetailChange &change)
{
    if (change.type == AreaDetailUpdatedReason::privilegeChanged) {
        addIfOpen(MyAreasRefreshedMentionCountWithAreaIdFromRemote{change.detail.id});
    }
}

// ---- Handlers -----------------------------------------------------------------------------

void MyAreasBloc::onInitialize(MyAreasInitialize event, Emitter)
{
    add(MyAreasFetchAreaList{});
    if (!event.initialAreaId.isEmpty()) {
        add(MyAreasEnterAndJoinArea{event.initialAreaId});
    }
    add(MyAreasRefreshedMentionCount{true});
    registerEvents();
}

QCoro::Task<> MyAreasBloc::onFetch(MyAreasFetchAreaList, Emitter out)
{
    auto fetching = app_api::MyAreasServiceV2().fetchAreaList(m_session.identity().uid(), m_session.identity().signature());
    const http_api::ApiResponse response = co_await std::move(fetching);
    if (out.isDone() || !response.status || !response.data || !response.data->is_array()) {
        co_return;
    }
    QList<AreaItem> list;
    for (const Json &entry : *response.data) {
        if (!entry.is_object()) {
            continue;
        }
        std::optional<AreaItem> item = areaItemFromJson(entry);
        if (!item) {
            ErrorService::error(std::runtime_error("malformed joined-area entry"), QStringLiteral("joined areas "));
            co_return;
        }
        list.append(*item);
    }
    MyAreasState next = state();
    next.subscribedAreaList = list;
    out(next);
    // Handlers run at once here, so the unread round is asked for after the list is published.
    add(MyAreasAllUnreadMessageOrNot{});
    // Ends early when the holder goes, so no wait outlives it.
    QPointer<MyAreasBloc> self = this;
    timing::SignalWithin closing(static_cast<QObject *>(this), &QObject::destroyed, timing::scaled(kUnreadRecheckDelay));
    co_await closing;
    if (self && !out.isDone()) {
        add(MyAreasAllUnreadMessageOrNot{});
    }
}

void MyAreasBloc::onInfoUpdated(MyAreasInfoUpdated event, Emitter out)
{
    MyAreasState next = state();
    for (AreaItem &item : next.subscribedAreaList) {
        if (item.id == event.areaId) {
            item = AreaItem{event.areaId, event.name, event.avatar, item.banner, event.owner};
        }
    }
    out(next);
}

QCoro::Task<> MyAreasBloc::onEnterAndJoin(MyAreasEnterAndJoinArea event, Emitter out)
{
    const QString areaId = event.channelAreaId;
    auto entering = app_api::AreaService().enter(areaId, false, m_session.identity().uid(), m_session.identity().signature());
    const http_api::ApiResponse enter = co_await std::move(entering);
    if (out.isDone()) {
        co_return;
    }
    if (!state().isAreaSubscribed(areaId)) {
        auto fetching = m_session.areas().fetchChannelList(areaId);
        const std::optional<ChannelsWithGroups> channels = co_await std::move(fetching);
        if (out.isDone() || !channels) {
            co_return;
        }
        ToastService::debugSuccess(kInitChannelMessagesToast);
        for (const Channel &channel : channels->channels) {
            auto init = m_session.repository().initChannelMessages(channel.id); // started, not awaited
        }
    }
    if (!enter.message.isEmpty()) {
        ErrorService::error(std::runtime_error(enter.message.toStdString()),
                            QStringLiteral("area id ") + areaId + QLatin1Char(' '));
    }
    if (!enter.status) {
        co_return;
    }
    const bool notJoined = enter.data && enter.data->is_object() && enter.data->contains("joined")
        && (*enter.data)["joined"].is_boolean() && !(*enter.data)["joined"].get<bool>();
    if (notJoined) {
        auto joining = app_api::AreaService().join(areaId, m_session.identity().uid(), m_session.identity().signature());
        co_await std::move(joining);
        if (out.isDone()) {
            co_return;
        }
    }
    auto readInit = m_session.repository().initChannelReadMessage(areaId); // started, not awaited
    auto listInit = m_session.repository().initChannelList(areaId);        // started, not awaited
    MyAreasState next = state();
    next.enterAreaId = areaId;
    // Two enters within one millisecond still tell apart.
    next.enterAreaTime = std::max(QDateTime::currentMSecsSinceEpoch(), state().enterAreaTime + 1);
    out(next);
    add(MyAreasFetchAreaList{});
}

void MyAreasBloc::onAllUnread(MyAreasAllUnreadMessageOrNot, Emitter)
{
    for (const AreaItem &item : state().subscribedAreaList) {
        add(MyAreasUnreadMessageOrNot{item.id});
    }
}

QCoro::Task<> MyAreasBloc::onUnread(MyAreasUnreadMessageOrNot event, Emitter out)
{
    auto asking = m_dependencies.hasUnread(event.areaId);
    const bool unread = co_await std::move(asking);
    if (out.isDone()) {
        co_return;
    }
    const std::optional<bool> current = state().areasHasUnreadMessage.find(event.areaId);
    if (current && *current == unread) {
        co_return;
    }
    MyAreasState next = state();
    next.areasHasUnreadMessage.set(event.areaId, unread);
    out(next);
}

QCoro::Task<> MyAreasBloc::onMentionCount(MyAreasRefreshedMentionCount event, Emitter out)
{
    auto asking = m_dependencies.mentionCounts(event.fromRemote);
    const QList<AreaMentionCount> counts = co_await std::move(asking);
    if (out.isDone()) {
        co_return;
    }
    OrderedMap<qint64> map;
    for (const AreaMentionCount &count : counts) {
        map.set(count.areaId, count.count);
    }
    MyAreasState next = state();
    next.areasUnreadMentionMessageCount = map;
    out(next);
}

QCoro::Task<> MyAreasBloc::onSingleMentionCount(MyAreasRefreshedMentionCountWithAreaIdFromRemote event, Emitter out)
{
    auto asking = m_dependencies.singleMentionCount(event.areaId);
    const AreaMentionCount count = co_await std::move(asking);
    if (out.isDone() || count.areaId.isEmpty()) {
        co_return;
    }
    MyAreasState next = state();
    next.areasUnreadMentionMessageCount.set(count.areaId, count.count);
    out(next);
}

void MyAreasBloc::onQuit(MyAreaHasAreaQuit event, Emitter)
{
    m_session.areas().broadcastAreaExited(event.areaId);
    add(MyAreasFetchAreaList{});
}

void MyAreasBloc::onClearEnterId(MyAreasClearEnterId, Emitter out)
{
    MyAreasState next = state();
    next.enterAreaId.clear();
    out(next);
}

QCoro::Task<> MyAreasBloc::onSortChanged(MyAreasSortChanged event, Emitter out)
{
    MyAreasState pending = state();
    pending.needSortAreaId = event.movedAreaId;
    out(pending);
    Json ids = Json::array();
    for (const QString &id : event.areaIds) {
        ids.push_back(id.toStdString());
    }
    auto sorting = app_api::MyAreasServiceV2().sortAreas(ids, m_session.identity().uid(), m_session.identity().signature());
    const http_api::ApiResponse response = co_await std::move(sorting);
    if (out.isDone()) {
        co_return;
    }
    // Applied to the list current when the answer arrives.
    MyAreasState next = state();
    next.needSortAreaId.clear();
    if (response.status) {
        QList<AreaItem> sorted;
        for (const QString &id : event.areaIds) {
            if (auto item = next.getAreaById(id)) {
                sorted.append(*item);
            }
        }
        next.subscribedAreaList = sorted;
    }
    out(next);
}

// ---- Invitations --------------------------------------------------------------------------

QCoro::Task<> MyAreasBloc::onAreaInvite(MyAreasAreaInvite event, Emitter out)
{
    QPointer<MyAreasBloc> self(this);
    auto tokenTask = m_dependencies.generateToken(event.areaId);
    const QString token = co_await std::move(tokenTask);
    if (!self || out.isDone() || token.isEmpty()) {
        co_return;
    }
    auto sessionTask = m_dependencies.requestSession(event.user.uid);
    const std::optional<QString> session = co_await std::move(sessionTask);
    if (!self || out.isDone()) {
        co_return;
    }
    if (!session || session->isEmpty()) {
        ToastService::debug(kCannotInviteToast);
        co_return;
    }
    watchInvitation(token);
    AreaDetail area;
    area.id = event.areaId;
    m_dependencies.sendMessage(Message(buildInviteMessage({.token = token, .area = area,
                                                           .senderUid = m_session.identity().uid(),
                                                           .receiverUid = event.user.uid, .sessionId = *session,
                                                           .nowMs = m_dependencies.nowMs()})));
}

void MyAreasBloc::watchInvitation(const QString &token)
{
    const QString self = m_session.identity().uid();
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    const QMetaObject::Connection watch
        = m_dependencies.messageStatusChanged(timer, [self, token](const Message &message) {
              const auto *invite = message.as<InviteMessage>();
              if (invite != nullptr && invite->senderUid == self && invite->invitationToken == token
                  && invite->state == MessageStatus::success) {
                  ToastService::success(kInviteSentToast);
              }
          });
    m_inviteWatches.emplace(timer, watch);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        const auto it = m_inviteWatches.find(timer);
        if (it != m_inviteWatches.end()) {
            QObject::disconnect(it->second);
            m_inviteWatches.erase(it);
        }
        timer->deleteLater();
    });
    timer->start(timing::scaled(kInviteWatch));
}

void MyAreasBloc::endInviteWatches()
{
    for (auto &[timer, watch] : m_inviteWatches) {
        QObject::disconnect(watch);
        delete timer;
    }
    m_inviteWatches.clear();
}

QCoro::Task<bool> MyAreasBloc::quitArea(QString areaId)
{
    QPointer<MyAreasBloc> self(this);
    auto quitting = app_api::MyAreasService().quitArea(areaId, m_session.identity().uid(), m_session.identity().signature());
    const http_api::ApiResponse response = co_await std::move(quitting);
    if (!response.status || !response.data || !response.data->is_boolean()) {
        co_return false;
    }
    const bool left = response.data->get<bool>();
    if (left && self && !self->isClosed()) {
        self->add(MyAreaHasAreaQuit{areaId});
    }
    co_return left;
}

} // namespace zeph
