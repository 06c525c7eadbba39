#pragma once

#include "bloc/bloc.h"
#include "data/models/invitation_rewards_detail.h"
#include "logic/provider/main_holder.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>
#include <variant>

namespace zeph {

class MainHolderSlots;
class AuthDataProvider;

/// The invite-friends activity as the rewards page shows it.
struct InvitationRewardsState {
    /// The activity as last fetched.
    std::optional<InvitationRewardsDetail> details;
    /// The server switches the activity on and the last fetch brought details.
    bool enabled = false;
    /// The inviter's code was accepted since the inviter dialog was last opened.
    bool inviterUpdated = false;

    /// The details always replace the old ones (even by none); the flags keep theirs when left out.
    [[nodiscard]] InvitationRewardsState copyWith(std::optional<InvitationRewardsDetail> nextDetails,
                                                  std::optional<bool> nextEnabled = {},
                                                  std::optional<bool> nextInviterUpdated = {}) const
    {
        return {std::move(nextDetails), nextEnabled.value_or(enabled), nextInviterUpdated.value_or(inviterUpdated)};
    }
    friend bool operator==(const InvitationRewardsState &, const InvitationRewardsState &) = default;
};

struct InvitationRewardsFetchData {};
struct InvitationRewardsUpdateInviter {
    QString code;
};
struct InvitationRewardsShowUpdateInviterDialog {};
struct InvitationRewardsOnGetRewards {
    int index = 0;
};
using InvitationRewardsEvent = std::variant<InvitationRewardsFetchData, InvitationRewardsUpdateInviter,
                                            InvitationRewardsShowUpdateInviterDialog, InvitationRewardsOnGetRewards>;

/// Loads the signed-in user's invite-friends activity, submits the inviter's code and claims
/// reward tiers. The service's answer messages reach the user as toasts from the REST layer.
class InvitationRewardsBloc final : public bloc::Bloc<InvitationRewardsEvent, InvitationRewardsState> {
public:
    /// How late the answer's toast of a code submitted from the first-run pages shows.
    static constexpr std::chrono::milliseconds kDelayedToast{5000};

    /// `identity`: the signed-in user the requests are made as.
    explicit InvitationRewardsBloc(AuthDataProvider &identity, QObject *parent = nullptr);

    /// Submits the inviter's code as `identity` with the answer's toast shown 5 s late (after the
    /// first-run pages have moved on); changes no state.
    static QCoro::Task<> onDelayedInvitationCodeSubmit(const AuthDataProvider &identity, QString code);

    /// The signed-in user the holder asks as (the page tells the own card from others' by it).
    [[nodiscard]] const AuthDataProvider &identity() const { return *m_identity; }

private:
    QCoro::Task<> onFetch(InvitationRewardsFetchData event, Emitter out);
    QCoro::Task<> onUpdateInviter(InvitationRewardsUpdateInviter event, Emitter out);
    void onShowUpdateInviterDialog(InvitationRewardsShowUpdateInviterDialog event, Emitter out);
    QCoro::Task<> onGetRewards(InvitationRewardsOnGetRewards event, Emitter out);

    AuthDataProvider *m_identity;
};

/// The main tree's rewards row: the window's `InvitationRewardsBloc`.
class InvitationRewardsHolder final : public MainHolder {
    Q_OBJECT

public:
    explicit InvitationRewardsHolder(AuthDataProvider &identity, QObject *parent = nullptr);
    void close() override;
    [[nodiscard]] InvitationRewardsBloc &bloc() const { return *m_bloc; }

    /// Fills the main tree's rewards row with this holder, as the tree's signed-in user.
    static void install(MainHolderSlots &holderSlots);

private:
    InvitationRewardsBloc *m_bloc;
};

} // namespace zeph
