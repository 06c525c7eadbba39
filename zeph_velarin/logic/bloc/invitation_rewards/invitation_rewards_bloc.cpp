#include "logic/bloc/invitation_rewards/invitation_rewards_bloc.h"

#include "app_api/invitation_rewards_service.h"
#include "http_api/api_response.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "service/account/auth_data_provider.h"
#include "service/app_setting/app_setting_service.h"
#include "timing/durations.h"

namespace zeph {

namespace {

std::optional<InvitationRewardsDetail> detailsOf(const http_api::ApiResponse &response)
{
    if (!response.data || !response.data->is_object()) {
        return std::nullopt;
    }
    return InvitationRewardsDetail::fromJson(*response.data);
}

} // namespace

InvitationRewardsBloc::InvitationRewardsBloc(AuthDataProvider &identity, QObject *parent)
    : Bloc(InvitationRewardsState{}, parent)
    , m_identity(&identity)
{
    on<InvitationRewardsFetchData>(&InvitationRewardsBloc::onFetch);
    on<InvitationRewardsUpdateInviter>(&InvitationRewardsBloc::onUpdateInviter);
    on<InvitationRewardsShowUpdateInviterDialog>(&InvitationRewardsBloc::onShowUpdateInviterDialog);
    on<InvitationRewardsOnGetRewards>(&InvitationRewardsBloc::onGetRewards);
}

QCoro::Task<> InvitationRewardsBloc::onFetch(InvitationRewardsFetchData, Emitter out)
{
    const QString uid = m_identity->uid();
    const QString signature = m_identity->signature();
    auto fetching = app_api::InvitationRewardsSerivce().fetch(uid, signature);
    const http_api::ApiResponse response = co_await std::move(fetching);
    auto settings = AppSettingService::instance().getSetting();
    co_await std::move(settings);
    if (out.isDone()) {
        co_return;
    }
    std::optional<InvitationRewardsDetail> details = detailsOf(response);
    if (!details) {
        out(state().copyWith(std::nullopt, false));
        co_return;
    }
    out(state().copyWith(std::move(details), AppSettingService::instance().invitationRewardsEnabled()));
}

QCoro::Task<> InvitationRewardsBloc::onUpdateInviter(InvitationRewardsUpdateInviter event, Emitter out)
{
    const QString uid = m_identity->uid();
    const QString signature = m_identity->signature();
    auto submitting = app_api::InvitationRewardsSerivce().submit(event.code, uid, signature);
    const http_api::ApiResponse response = co_await std::move(submitting);
    if (out.isDone() || !response.status) {
        co_return;
    }
    out(state().copyWith(state().details, std::nullopt, true));
}

void InvitationRewardsBloc::onShowUpdateInviterDialog(InvitationRewardsShowUpdateInviterDialog, Emitter out)
{
    out(state().copyWith(state().details, std::nullopt, false));
}

QCoro::Task<> InvitationRewardsBloc::onGetRewards(InvitationRewardsOnGetRewards event, Emitter out)
{
    const auto &details = state().details;
    if (!details || !details->receiveRecords || event.index < 0 || event.index >= details->receiveRecords->size()) {
        co_return;
    }
    const std::optional<QString> prizeType = details->receiveRecords->at(event.index).prizeType;
    if (!prizeType) {
        co_return;
    }
    const QString uid = m_identity->uid();
    const QString signature = m_identity->signature();
    // The answer is not examined: its message tells the user the outcome, and the refetch
    // shows the service's view either way.
    auto claiming = app_api::InvitationRewardsSerivce().getRewards(*prizeType, uid, signature);
    co_await std::move(claiming);
    if (out.isDone()) {
        co_return;
    }
    auto fetching = app_api::InvitationRewardsSerivce().fetch(uid, signature);
    const http_api::ApiResponse response = co_await std::move(fetching);
    if (out.isDone()) {
        co_return;
    }
    if (std::optional<InvitationRewardsDetail> next = detailsOf(response)) {
        out(state().copyWith(std::move(next)));
    }
}

QCoro::Task<> InvitationRewardsBloc::onDelayedInvitationCodeSubmit(const AuthDataProvider &identity, QString code)
{
    const QString uid = identity.uid();
    const QString signature = identity.signature();
    auto call = app_api::InvitationRewardsSerivce().submit(code, uid, signature, kDelayedToast);
    co_await std::move(call);
}

InvitationRewardsHolder::InvitationRewardsHolder(AuthDataProvider &identity, QObject *parent)
    : MainHolder(parent)
    , m_bloc(new InvitationRewardsBloc(identity, this))
{
}

void InvitationRewardsHolder::close()
{
    m_bloc->close();
}

void InvitationRewardsHolder::install(MainHolderSlots &holderSlots)
{
    holderSlots.fill(MainHolderRow::invitationRewards, [](QObject *parent, const QString &) -> MainHolder * {
        auto *tree = qobject_cast<MainBlocsProvider *>(parent);
        return tree != nullptr ? new InvitationRewardsHolder(tree->session().identity(), parent) : nullptr;
    });
}

} // namespace zeph
