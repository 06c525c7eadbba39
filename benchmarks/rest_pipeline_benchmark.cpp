#include "app_api/general_service.h"
#include "dispatcher/dispatcher.h"
#include "fake_service/api_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"

#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using json_qt::Json;

// Runs one coroutine to its end inside a local event loop.
template <class T>
T finish(QCoro::Task<T> task)
{
    auto result = std::make_shared<std::optional<T>>();
    QEventLoop loop;
    auto driver = [](QCoro::Task<T> inner, std::shared_ptr<std::optional<T>> out, QEventLoop *l) -> QCoro::Task<> {
        out->emplace(co_await std::move(inner));
        l->quit();
    };
    auto running = driver(std::move(task), result, &loop);
    if (!result->has_value()) {
        loop.exec();
    }
    return std::move(**result);
}

// Requests per second through the HTTP worker against the loopback test service; the argument
// selects the shared keep-alive client (1) or a one-off client per request (0).
void BM_RestRequestsThroughWorker(benchmark::State &state)
{
    fake_service::FakeService service;
    fake_service::installGeneralRoutes(service);
    if (!service.listen()) {
        state.SkipWithError("cannot listen on loopback");
        return;
    }
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    finish([]() -> QCoro::Task<bool> {
        co_await dispatcher::Dispatcher::init();
        co_return true;
    }());
    http_api::AppHttpClient::setKeepAliveDisabled(state.range(0) == 0);
    for (auto _ : state) {
        const http_api::ApiResponse response = finish(app_api::GeneralService().settings());
        benchmark::DoNotOptimize(response.status);
    }
    state.SetItemsProcessed(state.iterations());
    http_api::AppHttpClient::setKeepAliveDisabled(false);
    dispatcher::Dispatcher::resetForTest();
    http_api::ApiBase::resetForTest();
}
BENCHMARK(BM_RestRequestsThroughWorker)->Arg(1)->Arg(0)->ArgName("keepAlive")->UseRealTime();

// Decoding the envelope of a 500-member page.
void BM_EnvelopeDecode500Members(benchmark::State &state)
{
    Json members = Json::array();
    for (int i = 0; i < 500; ++i) {
        members.push_back(Json{{"uid", std::to_string(10000 + i)}, {"name", "成员" + std::to_string(i)},
                               {"avatar", "https://cdn.example/avatar/" + std::to_string(i) + ".png"},
                               {"level", i == 0 ? 16 : 2}, {"online", i % 3 == 0}, {"index", i}});
    }
    http_api::HttpResponse response;
    response.statusCode = 200;
    response.body = json_qt::dumpBytes(fake_service::envelope(Json{{"total", 500}, {"members", members}}));
    for (auto _ : state) {
        const http_api::ApiResponse decoded = http_api::ApiBase::processResponse(response, http_api::DataKind::map);
        benchmark::DoNotOptimize(decoded.data);
    }
    state.SetBytesProcessed(state.iterations() * response.body.size());
}
BENCHMARK(BM_EnvelopeDecode500Members);

} // namespace
