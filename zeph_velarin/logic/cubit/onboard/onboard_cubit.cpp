#include "logic/cubit/onboard/onboard_cubit.h"

#include "app_api/onboard_service.h"
#include "logic/mixin/bloc_auth_data_mixin.h"

#include <QPointer>

#include <algorithm>

namespace zeph {

OnBoardCubit::OnBoardCubit(const AuthDataProvider &identity, QObject *parent)
    : Cubit(OnBoardState{}, parent)
    , m_identity(identity)
{
}

QCoro::Task<> OnBoardCubit::onboardInit()
{
    QPointer<OnBoardCubit> self(this);
    auto loading = app_api::OnboardService().noviceGuide(BlocAuthDataMixin::uid(m_identity), BlocAuthDataMixin::signature(m_identity));
    const http_api::ApiResponse response = co_await std::move(loading);
    if (!self || self->isClosed() || !response.status || !response.data || !response.data->is_string()) {
        co_return;
    }
    const QString text = QString::fromStdString(response.data->get<std::string>());
    if (text.isEmpty()) {
        self->emitState(OnBoardState::firstSteps());
        co_return;
    }
    OnBoardState next = self->state();
    if (OnBoardState::readSteps(text, next)) {
        self->emitState(next);
    }
}

namespace {

// The page's step in `state` and the last step of its guide.
std::pair<int *, int> stepOf(OnBoardState &state, OnboardPage page)
{
    switch (page) {
    case OnboardPage::discover: return {&state.discoverStep, 3};
    case OnboardPage::areaDetail: return {&state.detailStep, 2};
    case OnboardPage::voiceChannel: return {&state.voiceChannelStep, 2};
    case OnboardPage::musicBotSendBar: return {&state.musicRobotSendBarStep, 2};
    case OnboardPage::invitationRewards: return {&state.invitationRewardsStep, 1};
    }
    return {nullptr, 0};
}

} // namespace

QCoro::Task<> OnBoardCubit::onboardClick(OnboardPage page)
{
    OnBoardState current = state();
    const int *step = stepOf(current, page).first;
    auto passing = onboardPassed(page, step != nullptr ? *step : 0);
    co_await std::move(passing);
}

QCoro::Task<> OnBoardCubit::onboardPassed(OnboardPage page, int passed)
{
    OnBoardState next = state();
    const auto [step, last] = stepOf(next, page);
    if (step == nullptr || *step > last || *step > passed || isClosed()) {
        co_return;
    }
    *step = std::min(passed, last) + 1;
    emitState(next);
    auto posting = app_api::OnboardService().postNoviceGuide(json_qt::Json(next.toJson().toStdString()),
                                                             BlocAuthDataMixin::uid(m_identity),
                                                             BlocAuthDataMixin::signature(m_identity));
    co_await std::move(posting); // a failed post is not noticed; the next press posts everything again
}

QCoro::Task<> OnBoardCubit::promptDialogShown()
{
    OnBoardState next = state();
    next.voiceDialogHasShownOnce = true;
    if (!isClosed()) {
        emitState(next);
    }
    co_return;
}

} // namespace zeph
