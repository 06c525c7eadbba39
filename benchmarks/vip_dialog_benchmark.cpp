#include "data/data/account/settings_provider.h"
#include "data/sdk/repository/im_event_streams.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_account_payloads.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/vip/vip_bloc.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <functional>

// The membership dialog's holder. The fallback poll: the dialog open ten (shortened) minutes with
// an order, after a connection-state event; target 4 end-time requests a minute and none after
// closing. A burst of 1,000 foreign payment pushes: target a handful of end-time reads (they are
// coalesced), no false success.

namespace {

using namespace zeph;

const QString kSelfDetail = QStringLiteral("/client/v1/person/v1/selfDetail");

bool vipDialogWaitUntil(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    while (!done() && timer.elapsed() < ms) {
        loop.processEvents(QEventLoop::AllEvents, 5);
    }
    return done();
}

void vipDialogPump(int ms)
{
    vipDialogWaitUntil([] { return false; }, ms);
}

struct Setup {
    fake_service::FakeService service;
    SettingsProvider settings;
    VipBloc::Parts parts;

    bool start()
    {
        fake_service::installDefaultRoutes(service);
        if (!service.listen()) {
            return false;
        }
        http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
        AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
        parts.identity = &AuthDataProvider::instance();
        parts.repository = &ImRepository::instance();
        parts.settings = &settings;
        return true;
    }
    qsizetype selfDetails() const
    {
        qsizetype n = 0;
        for (const auto &request : service.requests()) {
            n += request.path.endsWith(kSelfDetail) ? 1 : 0;
        }
        return n;
    }
};

bool openWithOrder(VipBloc &bloc)
{
    bloc.add(VipInitial{});
    if (!vipDialogWaitUntil([&] { return !bloc.state().vipRoles.isEmpty() && !bloc.isBusy(); })) {
        return false;
    }
    bloc.add(VipGetItemSelect{0});
    bloc.add(VipPayChanelSelect{PayChannel::weChatPay});
    return vipDialogWaitUntil([&] { return !bloc.state().qrContent.isEmpty() && !bloc.isBusy(); });
}

void BM_VipPollTenMinutes(benchmark::State &state)
{
    // Ten minutes in 1.2 s: the 15 s period becomes 30 ms.
    timing::ScopedTimeScale fast(0.002);
    Setup setup;
    if (!setup.start()) {
        state.SkipWithError("cannot start the loopback service");
        return;
    }
    double perMinute = 0;
    double afterClose = 0;
    for (auto _ : state) {
        VipBloc bloc(setup.parts);
        if (!openWithOrder(bloc)) {
            state.SkipWithError("no order");
            return;
        }
        emit ImRepository::instance().streams().networkStateChanged(NetworkChangedEvent{});
        const qsizetype before = setup.selfDetails();
        vipDialogPump(int(timing::scaled(std::chrono::minutes(10)).count()));
        perMinute = double(setup.selfDetails() - before) / 10.0;
        bloc.closeHolder();
        const qsizetype closedAt = setup.selfDetails();
        vipDialogPump(int(timing::scaled(std::chrono::minutes(2)).count()));
        afterClose = double(setup.selfDetails() - closedAt);
    }
    state.counters["requests_per_minute"] = perMinute;
    state.counters["requests_after_close"] = afterClose;
}
BENCHMARK(BM_VipPollTenMinutes)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_VipForeignPushBurst(benchmark::State &state)
{
    Setup setup;
    if (!setup.start()) {
        state.SkipWithError("cannot start the loopback service");
        return;
    }
    double reads = 0;
    double states = 0;
    double falseSuccess = 0;
    for (auto _ : state) {
        state.PauseTiming();
        VipBloc bloc(setup.parts);
        if (!openWithOrder(bloc)) {
            state.SkipWithError("no order");
            return;
        }
        int changes = 0;
        QObject::connect(&bloc, &bloc::BlocBase::stateChanged, [&changes] { ++changes; });
        auto record = std::make_shared<StPaymentRet>();
        record->transactionId = QStringLiteral("VIP-FOREIGN");
        record->status = QStringLiteral("SUCCESS");
        record->endTime = 4'000'000'000'000;
        record->orderType = QStringLiteral("USER_VIP");
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            emit ImRepository::instance().streams().accountEvent(record);
        }
        vipDialogWaitUntil([&] { return !bloc.readingEndTime(); });
        state.PauseTiming();
        reads = bloc.endTimeReads();
        states = changes;
        falseSuccess = bloc.state().paySuccess ? 1 : 0;
        bloc.closeHolder();
        state.ResumeTiming();
    }
    state.counters["end_time_reads"] = reads;
    state.counters["states"] = states;
    state.counters["false_success"] = falseSuccess;
}
BENCHMARK(BM_VipForeignPushBurst)->Unit(benchmark::kMillisecond);

} // namespace
