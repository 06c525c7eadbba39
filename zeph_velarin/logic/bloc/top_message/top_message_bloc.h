#pragma once

#include "bloc/bloc.h"
#include "logic/bloc/top_message/top_message_event.h"
#include "logic/bloc/top_message/top_message_state.h"
#include "logic/mixin/bloc_stream_mixin.h"

#include <qcoro/qcorotask.h>

#include <functional>

namespace zeph {

class ImRepository;

/// The pinned messages of the area channel on screen: one for the main window. Follows the
/// engine's pinned list of the channel the area page shows, chooses the bar's message, records
/// jump requests and whether the bar and the panel are shown.
class TopMessageBloc final : public bloc::Bloc<TopMessageEvent, TopMessageState>, public BlocStreamMixin {
public:
    explicit TopMessageBloc(ImRepository &repository, QObject *parent = nullptr);
    TopMessageBloc(ImRepository &repository, std::function<qint64()> nowMs, QObject *parent = nullptr);
    /// A holder that starts with a given state (for previews); events are handled as usual.
    TopMessageBloc(ImRepository &repository, TopMessageState initial, QObject *parent = nullptr);
    ~TopMessageBloc() override;

    /// Reloads started so far; results of an older one than the last applied are dropped.
    [[nodiscard]] quint64 reloadGeneration() const { return m_started; }

protected:
    void cancelRunning() override;

private:
    void registerHandlers();
    void onInitial(TopMessagesInitial event, Emitter out);
    void onSessionChanged(TopMessageSessionChanged event, Emitter out);
    QCoro::Task<> onListChanged(TopMessagesListChanged event, Emitter out);
    void onSingleMessageChanged(TopMessagesSingleMessageChanged event, Emitter out);
    QCoro::Task<> onToggleMessage(TopMessageToggleMessage event, Emitter out);
    void onScrollToMessage(TopMessageScrollToMessage event, Emitter out);
    void onHideBar(TopMessageHideBar event, Emitter out);
    void onListToggled(TopMessagesListToggled event, Emitter out);

    void messageChanged(const Message &message);

    ImRepository &m_repository;
    std::function<qint64()> m_nowMs;
    bool m_subscribed = false;
    // Every reload takes the next number; a result is applied only while its channel is still
    // the one on screen and no later reload's result has been applied.
    quint64 m_started = 0;
    quint64 m_applied = 0;
};

} // namespace zeph
