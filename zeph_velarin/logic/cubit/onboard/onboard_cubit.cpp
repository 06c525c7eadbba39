#include "logic/cubit/onboard/onboard_cubit.h"

#include "app_api/onboard_service.h"
#include "logic/mixin/bloc_auth_data_mixin.h"

#include <QPointer>

namespace zeph {

OnBoardCubit::OnBoardCubit(QObject *parent)
    : Cubit(OnBoardState{}, parent)
{
}

QCoro::Task<> OnBoardCubit::onboardInit()
{
    QPointer<OnBoardCubit> self(this);
    auto loading = app_api::OnboardService().noviceGuide(BlocAuthDataMixin::uid(), BlocAuthDataMixin::signature());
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

QCoro::Task<> OnBoardCubit::onboardClick(OnboardPage page)
{
    OnBoardState next = state();
    int *step = nullptr;
    int last = 0;
    switch (page) {
    case OnboardPage::discover: step = &next.discoverStep; last = 3; break;
    case OnboardPage::areaDetail: step = &next.detailStep; last = 2; break;
    case OnboardPage::voiceChannel: step = &next.voiceChannelStep; last = 2; break;
    case OnboardPage::musicBotSendBar: step = &next.musicRobotSendBarStep; last = 2; break;
    case OnboardPage::invitationRewards: step = &next.invitationRewardsStep; last = 1; break;
    }
    if (step == nullptr || *step > last || isClosed()) {
        co_return;
    }
    ++*step;
    emitState(next);
    auto posting = app_api::OnboardService().postNoviceGuide(json_qt::Json(next.toJson().toStdString()),
                                                             BlocAuthDataMixin::uid(), BlocAuthDataMixin::signature());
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
