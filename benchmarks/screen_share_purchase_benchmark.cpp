#include "data/data/channel_data_provider.h"
#include "data/data/voice/screen_share_data_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "logic/bloc/screen_share/screen_share_purchase_bloc.h"
#include "service/account/auth_data_provider.h"
#include "ui/pages/area/screen_share/screen_share_purchase_dialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>

#include <benchmark/benchmark.h>

#include <functional>

// The share-plan purchase dialog: 100 alternating plan and pay-method switches over three plans,
// each drawn at once (the code included). Targets: at most six orders asked (one per pair), and
// under 5 ms of UI-thread time per switch.

namespace {

using namespace zeph;

bool waitUntil(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    while (!done() && timer.elapsed() < ms) {
        loop.processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

void BM_SharePurchaseSwitches(benchmark::State &state)
{
    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    if (!service.listen()) {
        state.SkipWithError("cannot start the loopback service");
        return;
    }
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    ScreenSharePurchaseBloc::Parts parts;
    parts.server = &ScreenShareDataProvider::instance();
    parts.repository = &ImRepository::instance();
    parts.channels = &ChannelDataProvider::instance();
    double uiMs = 0;
    qint64 switches = 0;
    qint64 orders = 0;
    qint64 openings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ScreenSharePurchaseBloc bloc(parts);
        ScreenSharePurchaseDialog dialog(ScreenSharePurchaseHolders{&bloc, nullptr, nullptr}, {});
        dialog.resize(ScreenSharePurchaseDialog::kWidth, dialog.sizeHint().height());
        QImage canvas(dialog.size(), QImage::Format_ARGB32_Premultiplied);
        service.clearRequests();
        bloc.add(ScreenSharePurchaseDialogOpen{});
        if (!waitUntil([&] { return !bloc.isBusy() && !bloc.state().currentPurchaseOrder.orderNo.isEmpty(); })) {
            state.SkipWithError("the dialog did not open");
            return;
        }
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i) {
            QElapsedTimer timer;
            timer.start();
            if (i % 2 == 0) {
                bloc.add(ScreenSharePurchasePlanSelect{qint64(1 + (i / 2) % 3)});
            } else {
                bloc.add(ScreenSharePurchasePayMethodSelect{(i / 2) % 2 == 0 ? ScreenSharePurchasePayMethod::alipay
                                                                             : ScreenSharePurchasePayMethod::wechat});
            }
            dialog.render(&canvas);
            uiMs += double(timer.nsecsElapsed()) / 1e6;
            ++switches;
            // The service's answers arrive between switches, as they would between a person's clicks.
            state.PauseTiming();
            waitUntil([&] { return !bloc.isBusy(); });
            QElapsedTimer drawing;
            drawing.start();
            dialog.render(&canvas); // the code that came
            uiMs += double(drawing.nsecsElapsed()) / 1e6;
            state.ResumeTiming();
        }
        state.PauseTiming();
        for (const auto &request : service.requests()) {
            orders += request.path.endsWith(QStringLiteral("/createOrder")) ? 1 : 0;
        }
        ++openings;
        bloc.closeHolder();
        state.ResumeTiming();
    }
    state.counters["ui_ms_per_switch"] = switches > 0 ? uiMs / double(switches) : 0;
    state.counters["orders_per_opening"] = openings > 0 ? double(orders) / double(openings) : 0;
    AuthDataProvider::instance().clear();
    http_api::ApiBase::resetForTest();
}

} // namespace

BENCHMARK(BM_SharePurchaseSwitches)->Unit(benchmark::kMillisecond)->Iterations(3);
