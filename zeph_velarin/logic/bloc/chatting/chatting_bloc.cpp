#include "logic/bloc/chatting/chatting_bloc.h"

#include "logic/bloc/chatting/unread_counts.h"

#include "data/sdk/repository/im_io.h"
#include "data/sdk/repository/im_repository.h"
#include "data/data/session_context.h"
#include "data/data/user_data_provider.h"
#include "service/account/auth_data_provider.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <chrono>
#include <utility>

namespace zeph {
namespace {

using namespace std::chrono_literals;

const logging::Logger kChattingLog(QStringLiteral("bloc.chatting"));

constexpr int kFirstPageBefore = 15;
constexpr int kShortHistoryRetry = 90;
constexpr int kTopPage = 50;
constexpr int kBottomPage = 15;
constexpr auto kTopThrottle = 50ms;
constexpr auto kBottomSettle = 300ms;
// How long the list stays at its end before the holder lets the older messages go, and how
// many of the newest it keeps at least (a first page's worth).
constexpr auto kRestSettle = 10s;
constexpr int kRestingWindow = kFirstPageBefore + 1;

QString nowText()
{
    return chattingTimeText(QDateTime::currentDateTime());
}

QList<Message> visibleOnly(const QList<Message> &messages)
{
    QList<Message> out;
    out.reserve(messages.size());
    for (const Message &message : messages) {
        if (ExtensionMessageStatus::isVisible(message)) {
            out.append(message);
        }
    }
    return out;
}

QSet<QString> idsOf(const QList<Message> &messages)
{
    QSet<QString> ids;
    ids.reserve(messages.size());
    for (const Message &message : messages) {
        ids.insert(message.id());
    }
    return ids;
}

QList<Message> without(const QList<Message> &messages, const QSet<QString> &ids, qsizetype count = -1)
{
    QList<Message> out;
    const qsizetype end = count < 0 ? messages.size() : std::min(count, messages.size());
    out.reserve(end);
    for (qsizetype i = 0; i < end; ++i) {
        if (!ids.contains(messages[i].id())) {
            out.append(messages[i]);
        }
    }
    return out;
}

bool anyFirst(const QList<Message> &messages)
{
    return std::any_of(messages.begin(), messages.end(), [](const Message &m) { return m.kind() == MessageKind::first; });
}

} // namespace

ChattingBloc::ChattingBloc(QString name, const SessionContext &session, QObject *parent)
    : ChattingBloc(std::move(name), session, ChattingState{}, parent)
{
}

ChattingBloc::ChattingBloc(QString name, const SessionContext &session, ChattingState initial, QObject *parent)
    : Bloc(std::move(initial), parent)
    , m_name(std::move(name))
    , m_repository(session.repository())
    , m_users(session.users())
    , m_identity(session.identity())
    , m_emojis(session.emojis())
    , m_invitations(session.invitations())
    , m_counts(UnreadCounts::shared(m_repository))
{
    registerHandlers();
    // One subscription for the whole timeline, whatever number of rows shows it.
    QObject::connect(&m_users, &UserDataProvider::stream, this, [this](const UserPtr &user) { onUserPublished(user); });
    if (!state().messages().isEmpty()) {
        // A window given from the start (previews, benchmarks) shows its people as well.
        QList<UserId> unknown;
        ChattingState resolved = state();
        resolved.people = noPeople().resolved(resolved.messages(), m_users, &unknown);
        restoreState(std::move(resolved));
        fetchPeople(unknown);
    }
}

ChattingBloc::~ChattingBloc() = default;

void ChattingBloc::registerHandlers()
{
    using bloc::Policy;
    on<ChattingInitial>(&ChattingBloc::onInitial);
    on<ChattingCreate>(&ChattingBloc::onCreate, Policy::restartable());
    on<ChattingRecreate>(&ChattingBloc::onRecreate);
    on<ChattingHistoryInit>(&ChattingBloc::onHistoryInit);
    on<ChattingMeetTop>(&ChattingBloc::onMeetTop, Policy::throttledDroppable(kTopThrottle));
    on<ChattingMeetBottom>(&ChattingBloc::onMeetBottom, Policy::restartable());
    on<ChattingRestAtEnd>(&ChattingBloc::onRestAtEnd, Policy::restartable());
    on<ChattingMessageComing>(&ChattingBloc::onMessageComingEvent, Policy::sequential());
    on<ChattingReplaceMessage>(&ChattingBloc::onReplaceMessage, Policy::sequential());
    on<ChattingMessagePending>(&ChattingBloc::onMessagePending);
    on<ChattingMessageUnreadCount>(&ChattingBloc::onUnreadCount);
    on<ChattingMessageLastReadMessageIDSetting>(&ChattingBloc::onLastRead, Policy::sequential());
    on<ChattingRecallMessage>(&ChattingBloc::onRecall);
    on<ChattingDeleteMessage>(&ChattingBloc::onDelete);
    on<ChattingResendMessage>(&ChattingBloc::onResend);
    on<ChattingStartDownload>(&ChattingBloc::onStartDownload);
    on<ChattingCancelDownload>(&ChattingBloc::onCancelDownload);
    on<ChattingCancelUpload>(&ChattingBloc::onCancelUpload);
    on<ChattingRequestUpdateAttachmentEvent>(&ChattingBloc::onRequestUpdateAttachment);
    on<ChattingTryDownloadMessageThumbnail>(&ChattingBloc::onTryDownloadThumbnail);
    on<ChattingPersonPublished>(&ChattingBloc::onPersonPublished);
}

void ChattingBloc::cancelRunning()
{
    for (const auto &subscription : std::as_const(m_subscriptions)) {
        QObject::disconnect(subscription);
    }
    m_subscriptions.clear();
    ++*m_binding;
    Bloc::cancelRunning();
}

void ChattingBloc::log(const QString &text) const
{
    kChattingLog.info(nowText() + QLatin1Char(' ') + text);
}

bool ChattingBloc::matches(const Message &message) const
{
    return !state().sessionId.isEmpty() && message.common().channelId == state().sessionId;
}

void ChattingBloc::registerEvents()
{
    auto &r = m_repository;
    m_subscriptions = {
        r.messagesComing(this, [this](const Message &m) { onMessageComing(m); }),
        r.messagesListChanged(this, [this](const Message &m) { onMessageListChanged(m); }),
        r.messageStatusChanged(this, [this](const Message &m) { onMessageStatusChanged(m); }),
        r.attachmentStatusChanged(this, [this](const Message &m) { onAttachmentStatusChanged(m); }),
        r.sessionReady(this, [this](const QString &id) { onSessionReady(id); }),
        r.networkStateChanged(this, [this](const NetworkChangedEvent &) { m_reachesNewest = false; }),
        QObject::connect(m_counts.get(), &UnreadCounts::unreadCounted, this,
                         [this](const QString &areaId, const QString &channelId, int count) {
                             onUnreadCounted(areaId, channelId, count);
                         }),
        QObject::connect(m_counts.get(), &UnreadCounts::wholeAreaChanged, this,
                         [this](const QString &areaId) { onWholeAreaChanged(areaId); }),
    };
    m_counts->follow();
}

// Engine streams.

void ChattingBloc::onMessageComing(const Message &message)
{
    if (isClosed() || !matches(message)) {
        return;
    }
    ToastService::debugSuccess(QStringLiteral("收到新消息 ") + nowText());
    add(ChattingMessageComing{message, QDateTime::currentDateTime()});
}

void ChattingBloc::onMessageListChanged(const Message &message)
{
    if (isClosed() || !matches(message)) {
        return;
    }
    ToastService::debugSuccess(QStringLiteral("消息列表变动 ") + nowText());
    add(ChattingReplaceMessage{message});
}

void ChattingBloc::onAttachmentStatusChanged(const Message &message)
{
    if (isClosed() || !matches(message)) {
        return;
    }
    ToastService::debugSuccess(QStringLiteral("消息附件进度更新 ") + nowText());
    add(ChattingReplaceMessage{message});
}

void ChattingBloc::onMessageStatusChanged(const Message &message)
{
    if (isClosed() || !matches(message)) {
        return;
    }
    if (message.state() == MessageStatus::success && m_pendingReadIds.remove(message.id())) {
        add(ChattingMessageLastReadMessageIDSetting{message.id(), message.common().channelId,
                                                    ExtensionMessageTimestamp::dateTime(message), true});
    }
    ToastService::debugSuccess(QStringLiteral("消息状态已更新 ") + nowText());
    // A send the engine refused never comes back on the incoming stream: its failed copy joins
    // the list here, from where it is sent again.
    if (message.state() == MessageStatus::failed && message.common().fromSelf
        && state().getMessageIndexById(message.id()) < 0) {
        add(ChattingMessageComing{message, QDateTime::currentDateTime()});
        return;
    }
    add(ChattingReplaceMessage{message});
}

void ChattingBloc::onUnreadCounted(const QString &areaId, const QString &channelId, int count)
{
    if (isClosed() || state().sessionId.isEmpty() || areaId != state().areaId || channelId != state().sessionId) {
        return;
    }
    add(ChattingMessageUnreadCount{false, count});
}

void ChattingBloc::onWholeAreaChanged(const QString &areaId)
{
    if (isClosed() || state().sessionId.isEmpty() || areaId != state().areaId) {
        return;
    }
    m_counts->refresh(areaId, {state().sessionId}, {});
}

void ChattingBloc::onUserPublished(const UserPtr &user)
{
    // Only someone the rows show, and only when the rows would draw it otherwise.
    if (isClosed() || !user || !state().people.holds(user->uid) || sameInTimeline(state().people.user(user->uid), user)) {
        return;
    }
    add(ChattingPersonPublished{user});
}

void ChattingBloc::onSessionReady(const QString &sessionId)
{
    if (isClosed()) {
        return;
    }
    add(ChattingMessagePending{sessionId});
}

// Binding.

void ChattingBloc::onInitial(ChattingInitial, Emitter)
{
    registerEvents();
}

QCoro::Task<> ChattingBloc::onCreate(ChattingCreate event, Emitter out)
{
    log(QStringLiteral("ChattingCreate"));
    ++*m_binding;
    m_arrivedBeforePage.clear();
    m_rereadForHeld = false;
    m_reachesNewest = false;
    ChattingState fresh;
    fresh.areaId = event.areaId;
    fresh.sessionId = event.sessionId;
    fresh.lastReadTime = QDateTime::fromMSecsSinceEpoch(0);
    fresh.pending = true;
    fresh.people = noPeople(); // a new conversation starts a new table
    out(fresh);
    auto entering = m_repository.enterSession(event.sessionId, event.areaId);
    co_await std::move(entering);
}

void ChattingBloc::onRecreate(ChattingRecreate, Emitter)
{
    if (state().sessionId.isEmpty()) {
        return;
    }
    log(QStringLiteral("ChattingRecreate"));
    add(ChattingCreate{state().sessionId, state().areaId});
}

// Paging and merging.

void ChattingBloc::onMessagePending(ChattingMessagePending event, Emitter out)
{
    if (state().sessionId.isEmpty() || state().sessionId != event.sessionId) {
        return;
    }
    ChattingState next = state();
    next.pending = false;
    out(next);
    if (!isClosed()) {
        add(ChattingHistoryInit{QString(), kFirstPageBefore, 0});
    }
}

QCoro::Task<> ChattingBloc::onHistoryInit(ChattingHistoryInit event, Emitter out)
{
    const Binding binding = currentBinding();
    const QString sessionId = state().sessionId;
    const QString areaId = state().areaId;
    std::optional<Message> anchor;
    if (!event.anchorId.isEmpty()) {
        auto reading = m_repository.getMessageById(areaId, sessionId, event.anchorId);
        anchor = co_await std::move(reading);
    } else {
        auto reading = m_repository.getLatestMessage(sessionId, areaId);
        anchor = co_await std::move(reading);
    }
    if (!live(out, binding)) {
        co_return;
    }
    if (!anchor) {
        // Read again, now they are stored; once, so a page that stays empty cannot loop.
        if (!m_arrivedBeforePage.isEmpty() && !m_rereadForHeld && !isClosed()) {
            m_rereadForHeld = true;
            add(ChattingHistoryInit{QString(), kFirstPageBefore, 0});
        }
        co_return;
    }
    QList<Message> result;
    if (anchor->kind() != MessageKind::first) {
        auto older = m_repository.getMessagesByAnchor(sessionId, anchor->id(), areaId, -event.before);
        QList<Message> kept = visibleOnly(co_await std::move(older));
        if (!live(out, binding)) {
            co_return;
        }
        if (kept.size() < event.before && !anyFirst(kept)) {
            // Short histories: many removed messages may hide older visible ones.
            auto retry = m_repository.getMessagesByAnchor(sessionId, anchor->id(), areaId, -kShortHistoryRetry);
            kept = visibleOnly(co_await std::move(retry));
            if (!live(out, binding)) {
                co_return;
            }
            if (kept.size() > kFirstPageBefore) {
                kept = kept.mid(kept.size() - kFirstPageBefore);
            }
        }
        log(QStringLiteral("ui.messages getMessagesByAnchor ") + sessionId + QStringLiteral("  ") + anchor->id()
            + QLatin1Char(' ') + QString::number(kept.size()));
        result += kept;
    }
    result.append(*anchor);
    if (event.after > 0) {
        auto newer = m_repository.getMessagesByAnchor(sessionId, anchor->id(), areaId, event.after);
        const QList<Message> kept = visibleOnly(co_await std::move(newer));
        if (!live(out, binding)) {
            co_return;
        }
        result += kept;
    }
    const QSet<QString> paged = idsOf(result);
    for (const Message &early : visibleOnly(std::exchange(m_arrivedBeforePage, {}))) {
        if (!paged.contains(early.id())) {
            result.append(early);
        }
    }
    ChattingState next = state().withMessages(result);
    next.anchorMessageStartId = result.first().id();
    next.anchorMessageEndId = result.last().id();
    m_reachesNewest = event.anchorId.isEmpty();
    out(withPeople(std::move(next)));
    if (anchor->kind() != MessageKind::first && ExtensionMessageStatus::isVisible(*anchor) && !isClosed()) {
        add(ChattingReplaceMessage{*anchor});
    }
}

QCoro::Task<> ChattingBloc::onMeetTop(ChattingMeetTop, Emitter out)
{
    const Binding binding = currentBinding();
    const auto first = state().firstMessage();
    const QString firstId = first ? first->id() : QStringLiteral("null");
    log(QStringLiteral("ChattingMeetTop XXXX") + firstId);
    if (!first) {
        co_return;
    }
    log(QStringLiteral("ChattingMeetTop before") + firstId);
    auto reading = m_repository.getMessagesByAnchor(state().sessionId, firstId, state().areaId, -kTopPage);
    const QList<Message> older = co_await std::move(reading);
    log(QStringLiteral("ChattingMeetTop after") + firstId);
    if (!live(out, binding)) {
        co_return;
    }
    const auto current = state().firstMessage();
    if (!current || current->id() != firstId || older.isEmpty()) {
        co_return; // the window changed meanwhile (a jump or a new binding): drop the page
    }
    // An id already in the window stays where it is.
    const QList<Message> &messages = state().messages();
    QSet<QString> present = idsOf(messages);
    QList<Message> merged;
    merged.reserve(older.size() + messages.size());
    for (const Message &message : older) {
        if (!present.contains(message.id())) {
            merged.append(message);
        }
    }
    if (merged.isEmpty()) {
        co_return;
    }
    merged += messages;
    out(withPeople(state().withMessages(std::move(merged))));
}

QCoro::Task<> ChattingBloc::onMeetBottom(ChattingMeetBottom event, Emitter out)
{
    const Binding binding = currentBinding();
    // Owned by the holder and ended by the process stop: a plain timer left waiting when the
    // holder goes would keep this frame.
    timing::Pause settle(timing::scaled(kBottomSettle), this);
    const bool settled = co_await settle;
    if (!settled || !live(out, binding)) {
        co_return;
    }
    auto checking = m_repository.checkLatestMessage(event.messageId, state().sessionId);
    const bool latest = co_await std::move(checking);
    if (!live(out, binding) || latest) {
        co_return;
    }
    const auto last = state().lastMessage();
    if (!last) {
        co_return;
    }
    const QString lastId = last->id();
    auto reading = m_repository.getMessagesByAnchor(state().sessionId, lastId, state().areaId, kBottomPage);
    const QList<Message> newer = co_await std::move(reading);
    if (!live(out, binding) || newer.isEmpty()) {
        co_return;
    }
    const auto current = state().lastMessage();
    if (!current || current->id() != lastId) {
        co_return;
    }
    QList<Message> merged = without(state().messages(), idsOf(newer));
    merged += newer;
    out(withPeople(state().withMessages(std::move(merged))));
}

QCoro::Task<> ChattingBloc::onRestAtEnd(ChattingRestAtEnd event, Emitter out)
{
    // A newer event (the list left its end, or shows more rows now) cancels this wait.
    if (event.shownRows <= 0) {
        co_return;
    }
    const Binding binding = currentBinding();
    // Owned by the holder and ended by the process stop: a plain timer left waiting when the
    // holder goes would keep this frame.
    timing::Pause settle(timing::scaled(kRestSettle), this);
    const bool settled = co_await settle;
    if (!settled || !live(out, binding)) {
        co_return;
    }
    // What the list shows stays, and so does the first page, by which the list keys its layout:
    // only messages older than both go.
    const ChattingState &now = state();
    const int count = int(now.messages().size());
    const int keep = std::max(kRestingWindow, event.shownRows);
    const int cut = std::min(count - keep, now.anchorMessageStartIndex());
    if (cut <= 0) {
        co_return;
    }
    log(QStringLiteral("ChattingRestAtEnd drops ") + QString::number(cut) + QStringLiteral(" older messages"));
    out(now.withMessages(now.messages().mid(cut)));
}

QCoro::Task<> ChattingBloc::onMessageComingEvent(ChattingMessageComing event, Emitter out)
{
    if (isClosed()) {
        co_return;
    }
    const Binding binding = currentBinding();
    const Message &message = event.message;
    // Another user's message changes the count through the engine's unread event.
    if (message.common().fromSelf) {
        add(ChattingMessageUnreadCount{true});
    }
    if (state().getMessageIndexById(message.id()) >= 0) {
        co_return;
    }
    const auto last = state().lastMessage();
    if (!last) {
        // The first page brings it, unless it was read before this message was stored.
        holdUntilFirstPage(message);
        co_return;
    }
    const QString lastId = last->id();
    QList<Message> gap;
    if (!m_reachesNewest) {
        auto reading = m_repository.getMessagesBetweenIds(message.id(), state().sessionId, lastId);
        gap = visibleOnly(co_await std::move(reading));
        if (!live(out, binding) || state().getMessageIndexById(message.id()) >= 0) {
            co_return;
        }
        // The arrival itself goes last, once; the engine may or may not include it.
        gap.erase(std::remove_if(gap.begin(), gap.end(), [&](const Message &m) { return m.id() == message.id(); }),
                  gap.end());
    }
    QSet<QString> arriving = idsOf(gap);
    arriving.insert(message.id());
    const QList<Message> &messages = state().messages();
    const int previousLast = state().getMessageIndexById(lastId);
    // When the previous last message left meanwhile, the window and its anchors stay whole and
    // the gap and the arrival follow the current last message.
    QList<Message> merged = without(messages, arriving, previousLast >= 0 ? previousLast + 1 : -1);
    merged += gap;
    merged.append(message);
    ChattingState next = state().withMessages(std::move(merged));
    const qint64 receivedMs = event.receivedAt.toMSecsSinceEpoch();
    if (message.common().fromSelf) {
        next.selfMessageComingTimestamp = receivedMs;
    } else {
        next.othersMessageComingTimestamp = receivedMs;
    }
    if (message.state() != MessageStatus::failed) {
        m_reachesNewest = true; // a send that failed locally is not in the engine's order
    }
    out(withPeople(std::move(next)));
}

QCoro::Task<> ChattingBloc::onReplaceMessage(ChattingReplaceMessage event, Emitter out)
{
    // The event carries the engine's assembled copy: it is applied as it is, and an id outside
    // the window (and not quoted in it) costs nothing.
    const QString id = event.msgId();
    const Message &fresh = event.message;
    replaceHeld(fresh);
    if (ExtensionMessageStatus::isVisible(fresh)) {
        if (state().getMessageIndexById(id) >= 0) {
            out(withPeople(state().replaceMessage(fresh)));
        }
        const auto last = state().lastMessage();
        if (last && last->id() == id && fresh.common().fromSelf && fresh.state() == MessageStatus::failed) {
            ChattingState next = state();
            next.selfMessageComingTimestamp = QDateTime::currentMSecsSinceEpoch();
            out(next);
        }
        co_return;
    }
    const ChattingState current = state();
    const int at = current.getMessageIndexById(id);
    if (at < 0) {
        if (ListMessageExt::anyReplyContains(current.messages(), event.message)) {
            // A quote's record changed: its sender and mentions may be new to the window.
            out(withPeople(current.withMessages(ListMessageExt::replaceReplyMessage(current.messages(), event.message)), true));
        }
        co_return;
    }
    const QList<Message> remaining = ListMessageExt::removeMessage(current.messages(), event.message);
    bool reload = false;
    if (remaining.isEmpty()) {
        ChattingState next = current.withMessages({});
        next.anchorMessageStartId.clear();
        next.anchorMessageEndId.clear();
        out(next);
        reload = true;
    } else if (id != current.anchorMessageStartId && id != current.anchorMessageEndId) {
        out(current.withMessages(remaining));
        co_return;
    } else {
        // An anchor moves to its older neighbour, or to its newer one when it has none.
        const auto neighbour = [&](const QString &anchorId) {
            const int position = current.getMessageIndexById(anchorId);
            if (anchorId != id) {
                return anchorId;
            }
            if (const auto before = current.getMessageByIndex(position - 1)) {
                return before->id();
            }
            if (const auto after = current.getMessageByIndex(position + 1)) {
                return after->id();
            }
            return QString();
        };
        const QString start = neighbour(current.anchorMessageStartId);
        const QString end = neighbour(current.anchorMessageEndId);
        if (!start.isEmpty() && !end.isEmpty()) {
            ChattingState next = current.withMessages(remaining);
            next.anchorMessageStartId = start;
            next.anchorMessageEndId = end;
            out(next);
            co_return;
        }
        reload = true;
    }
    if (reload && !isClosed()) {
        add(ChattingHistoryInit{QString(), kFirstPageBefore, 0});
    }
}

void ChattingBloc::holdUntilFirstPage(const Message &message)
{
    if (!replaceHeld(message)) {
        m_arrivedBeforePage.append(message);
    }
}

bool ChattingBloc::replaceHeld(const Message &message)
{
    for (Message &held : m_arrivedBeforePage) {
        if (held.id() == message.id()) {
            held = message;
            return true;
        }
    }
    return false;
}

// People.

void ChattingBloc::onPersonPublished(ChattingPersonPublished event, Emitter out)
{
    const UserPtr &user = event.user;
    if (!state().people.holds(user->uid) || sameInTimeline(state().people.user(user->uid), user)) {
        return;
    }
    ChattingState next = state();
    next.people = next.people.with({{user->uid, user}});
    out(next);
}

TimelinePeople ChattingBloc::noPeople() const
{
    return TimelinePeople(m_identity.uid(), &m_emojis);
}

ChattingState ChattingBloc::withPeople(ChattingState next, bool all)
{
    const ChattingState &now = state();
    QList<Message> joined;
    for (const Message &message : next.messages()) {
        const int at = all ? -1 : now.getMessageIndexById(message.id());
        if (at < 0 || now.messages()[at].common().refresh != message.common().refresh) {
            joined.append(message);
        }
    }
    if (joined.isEmpty()) {
        return next;
    }
    QList<UserId> unknown;
    next.people = next.people.resolved(joined, m_users, &unknown);
    fetchPeople(unknown);
    return next;
}

void ChattingBloc::fetchPeople(const QList<UserId> &ids)
{
    // The answer comes back on the cache's stream; a failure leaves the row's blank in place.
    for (const UserId &id : ids) {
        const QString key = (id.isBot ? QStringLiteral("bot:") : QString()) + id.id;
        if (m_askedPeople.contains(key)) {
            continue;
        }
        m_askedPeople.insert(key);
        if (id.isBot) {
            startDetached(m_users.getRobot(id), QStringLiteral("timeline robot"));
        } else {
            startDetached(m_users.getUser(id), QStringLiteral("timeline person"));
        }
    }
}

// Read marks and counts.

QCoro::Task<> ChattingBloc::onUnreadCount(ChattingMessageUnreadCount event, Emitter out)
{
    if (state().pending) {
        co_return;
    }
    if (event.fromSelf) {
        ChattingState next = state();
        next.unreadCount = 0;
        out(next);
        co_return;
    }
    if (!event.count) {
        // The count arrives from the owner of the counts, as for the engine's unread event.
        m_counts->refresh(state().areaId, {state().sessionId}, {});
        co_return;
    }
    ChattingState next = state();
    next.unreadCount = *event.count;
    out(next);
}

void ChattingBloc::onLastRead(ChattingMessageLastReadMessageIDSetting event, Emitter out)
{
    if (event.sessionId != state().sessionId) {
        return;
    }
    if (!event.isSuccess) {
        m_pendingReadIds.insert(event.id);
        return;
    }
    const auto &lastRead = state().lastReadTime;
    if (!lastRead || *lastRead < event.time) {
        m_repository.setLastReadMessageID(state().areaId, event.id, state().sessionId);
        ChattingState next = state();
        next.lastReadTime = event.time;
        out(next);
    }
}

// Message operations: their effects come back on the engine's streams.

QCoro::Task<> ChattingBloc::onRecall(ChattingRecallMessage event, Emitter)
{
    auto recalling = m_repository.recallMessage(event.message);
    const bool done = co_await std::move(recalling);
    ToastService::debug(done ? QStringLiteral("撤回成功") : QStringLiteral("撤回失败"));
}

QCoro::Task<> ChattingBloc::onDelete(ChattingDeleteMessage event, Emitter)
{
    auto deleting = m_repository.deleteMessage(event.message);
    const bool done = co_await std::move(deleting);
    ToastService::debug(done ? QStringLiteral("删除成功") : QStringLiteral("删除失败"));
}

QCoro::Task<> ChattingBloc::onResend(ChattingResendMessage event, Emitter)
{
    auto resending = m_repository.resendMessage(event.message);
    const bool done = co_await std::move(resending);
    ToastService::debug(done ? QStringLiteral("重发成功") : QStringLiteral("重发失败"));
}

QCoro::Task<> ChattingBloc::onStartDownload(ChattingStartDownload event, Emitter)
{
    auto downloading = m_repository.downloadMessage(event.message, event.savePath);
    co_await std::move(downloading);
}

QCoro::Task<> ChattingBloc::onCancelDownload(ChattingCancelDownload event, Emitter)
{
    auto cancelling = m_repository.cancelDownload(event.message);
    co_await std::move(cancelling);
}

QCoro::Task<> ChattingBloc::onCancelUpload(ChattingCancelUpload event, Emitter)
{
    auto cancelling = m_repository.cancelUpload(event.message);
    co_await std::move(cancelling);
}

void ChattingBloc::onRequestUpdateAttachment(ChattingRequestUpdateAttachmentEvent event, Emitter)
{
    startDetached(m_repository.checkAttachmentExists(event.message), QStringLiteral("checkAttachmentExists"));
}

QCoro::Task<> ChattingBloc::onTryDownloadThumbnail(ChattingTryDownloadMessageThumbnail event, Emitter)
{
    auto downloading = m_repository.tryDownloadMessageThumbnail(event.message);
    co_await std::move(downloading);
}

} // namespace zeph
