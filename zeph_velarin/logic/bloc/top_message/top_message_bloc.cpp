#include "logic/bloc/top_message/top_message_bloc.h"

#include "data/models/list_message_ext.h"
#include "data/sdk/repository/im_io.h"
#include "data/sdk/repository/im_repository.h"

#include "logging/logger.h"

#include <QDateTime>

namespace zeph {

namespace {
const logging::Logger kTopMessageLog(QStringLiteral("bloc.top_message"));
} // namespace

TopMessageBloc::TopMessageBloc(ImRepository &repository, QObject *parent)
    : TopMessageBloc(repository, [] { return QDateTime::currentMSecsSinceEpoch(); }, parent)
{
}

TopMessageBloc::TopMessageBloc(ImRepository &repository, std::function<qint64()> nowMs, QObject *parent)
    : Bloc(TopMessageState{}, parent)
    , m_repository(repository)
    , m_nowMs(std::move(nowMs))
{
    registerHandlers();
}

TopMessageBloc::TopMessageBloc(ImRepository &repository, TopMessageState initial, QObject *parent)
    : Bloc(std::move(initial), parent)
    , m_repository(repository)
    , m_nowMs([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    registerHandlers();
}

void TopMessageBloc::registerHandlers()
{
    on<TopMessagesInitial>(&TopMessageBloc::onInitial);
    on<TopMessageSessionChanged>(&TopMessageBloc::onSessionChanged);
    on<TopMessagesListChanged>(&TopMessageBloc::onListChanged);
    on<TopMessagesSingleMessageChanged>(&TopMessageBloc::onSingleMessageChanged);
    on<TopMessageToggleMessage>(&TopMessageBloc::onToggleMessage);
    on<TopMessageScrollToMessage>(&TopMessageBloc::onScrollToMessage);
    on<TopMessageHideBar>(&TopMessageBloc::onHideBar);
    on<TopMessagesListToggled>(&TopMessageBloc::onListToggled, bloc::Policy::sequential());
}

TopMessageBloc::~TopMessageBloc()
{
    unregisterEvents();
}

void TopMessageBloc::cancelRunning()
{
    unregisterEvents();
    Bloc::cancelRunning();
}

void TopMessageBloc::onInitial(TopMessagesInitial, Emitter)
{
    if (m_subscribed) {
        return;
    }
    m_subscribed = true;
    auto changed = [this](const Message &message) { messageChanged(message); };
    addSubscription(m_repository.messageStatusChanged(this, changed));
    addSubscription(m_repository.attachmentStatusChanged(this, changed));
    addSubscription(m_repository.topMessageStateChanged(this, [this](const QString &sessionId) {
        if (!isClosed() && !sessionId.isEmpty() && sessionId == state().sessionId) {
            add(TopMessagesListChanged{});
        }
    }));
}

void TopMessageBloc::messageChanged(const Message &message)
{
    if (isClosed()) {
        return;
    }
    const TopMessageState &now = state();
    const bool here = !now.sessionId.isEmpty()
        && (message.common().channelId == now.sessionId || message.common().receiverId == now.sessionId);
    if (here && (now.containsMessageById(message.id()) || ListMessageExt::anyReplyContains(now.messages, message))) {
        add(TopMessagesSingleMessageChanged{message});
    }
}

void TopMessageBloc::onSessionChanged(TopMessageSessionChanged event, Emitter out)
{
    TopMessageState next = state();
    next.sessionId = event.sessionId;
    next.areaId = event.areaId;
    next.showBar = false;
    next.showList = false;
    next.messages.clear();
    out(std::move(next));
    add(TopMessagesListChanged{});
}

QCoro::Task<> TopMessageBloc::onListChanged(TopMessagesListChanged, Emitter out)
{
    const quint64 generation = ++m_started;
    const QString sessionId = state().sessionId;
    const QString areaId = state().areaId;
    if (sessionId.isEmpty()) {
        co_return;
    }
    auto reading = m_repository.getTopMessages(areaId, sessionId);
    QList<Message> list = co_await std::move(reading);
    if (out.isDone()) {
        co_return;
    }
    auto flagReading = m_repository.getTopMessageBarStatus(sessionId);
    const bool showBar = co_await std::move(flagReading);
    if (out.isDone() || state().sessionId != sessionId || generation < m_applied) {
        co_return; // another channel is on screen, or a newer list is shown already
    }
    m_applied = generation;
    TopMessageState next = state();
    next.barMessageId = TopMessageState::chooseBarMessage(next.messages, list, next.barMessageId);
    next.showBar = showBar;
    next.messages = std::move(list);
    out(std::move(next));
}

void TopMessageBloc::onSingleMessageChanged(TopMessagesSingleMessageChanged event, Emitter out)
{
    TopMessageState next = state();
    next.messages = ListMessageExt::replaceMessage(next.messages, event.message);
    out(std::move(next));
}

QCoro::Task<> TopMessageBloc::onToggleMessage(TopMessageToggleMessage event, Emitter)
{
    // The list follows the engine's change event, never this answer.
    try {
        auto toggling = m_repository.toggleTopMessage(event.isTop, event.messageId);
        co_await std::move(toggling);
    } catch (const std::exception &error) {
        kTopMessageLog.warning(QStringLiteral("toggle_top_message failed: ") + QString::fromUtf8(error.what()));
    }
}

void TopMessageBloc::onScrollToMessage(TopMessageScrollToMessage event, Emitter out)
{
    TopMessageState next = state();
    if (event.fromBar) {
        const QString previous = next.previousBarMessageId();
        next.barMessageId = previous.isEmpty() ? next.latestMessageId() : previous;
    }
    next.scrollingMessageId = event.messageId;
    // Two requests within one millisecond still differ.
    next.scrollingTimestamp = std::max(m_nowMs(), next.scrollingTimestamp + 1);
    out(std::move(next));
}

void TopMessageBloc::onHideBar(TopMessageHideBar, Emitter out)
{
    const QString sessionId = state().sessionId;
    if (!sessionId.isEmpty()) {
        // Not awaited: the bar goes at once; a failure is only logged.
        startDetached(m_repository.toggleTopMessageBar(sessionId), QStringLiteral("toggle_top_message_bar"));
    }
    TopMessageState next = state();
    next.showBar = false;
    out(std::move(next));
}

void TopMessageBloc::onListToggled(TopMessagesListToggled event, Emitter out)
{
    TopMessageState next = state();
    next.showList = event.show;
    out(std::move(next));
}

} // namespace zeph
