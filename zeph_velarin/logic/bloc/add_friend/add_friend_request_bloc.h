#pragma once

#include "bloc/bloc.h"
#include "data/data/session_context.h"
#include "logic/bloc/add_friend/add_friend_request_event.h"
#include "logic/bloc/add_friend/add_friend_request_state.h"
#include "logic/provider/main_holder.h"
#include "service/account/auth_data_provider.h"

#include <qcoro/qcorotask.h>

namespace zeph {

class MainHolderSlots;

/// The add-friend search of the friends page, one for the main window so a result stays while
/// the user switches pages. Only the last submitted ID counts: an answer for an earlier one, or
/// one arriving after the field was cleared, is dropped, so the row never shows someone else.
/// IDs are 6 or 9 characters; any other length shows "nothing matched" without a request.
class AddFriendRequestBloc final : public bloc::Bloc<AddFriendRequestEvent, AddFriendRequestState> {
public:
    explicit AddFriendRequestBloc(const SessionContext &session, QObject *parent = nullptr);

    [[nodiscard]] static bool isLookupLength(const QString &pid) { return pid.size() == 6 || pid.size() == 9; }
    [[nodiscard]] QString signature() const { return m_session.identity().signature(); }

private:
    void onKeyword(AddFriendSearchKeywordChanged event, Emitter out);
    void onSubmit(AddFriendSearchRequestSubmitEvent event, Emitter out);
    QCoro::Task<> onLookup(AddFriendSearchRequestEvent event, Emitter out);
    void onReset(AddFriendSearchResetEvent event, Emitter out);

    SessionContext m_session;
    /// The ID the shown outcome must belong to; empty when no lookup is wanted.
    QString m_latestPid;
};

/// The main window's row for the add-friend search.
class AddFriendRequestHolder final : public MainHolder {
    Q_OBJECT
public:
    AddFriendRequestHolder(QObject *parent, const SessionContext &session);
    [[nodiscard]] AddFriendRequestBloc &bloc() const { return *m_bloc; }
    void start() override {}
    void close() override;

private:
    AddFriendRequestBloc *m_bloc;
};

/// Installs the holder's factory in the main window's tree, on `session`.
void fillAddFriendRequestSlot(MainHolderSlots &holderSlots, const SessionContext &session);

} // namespace zeph
