// The main window's nav bar: building the area strip for 200 joined areas, placing the marker
// on each scroll step, and creating (and closing) the main window's state-holder tree.
#include "env_service/env_table.h"
#include "event_wait.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/provider/main_blocs_provider.h"
#include "service/account/auth_data_provider.h"
#include "service/path/path_service_for_desktop.h"
#include "ui/nav/area_icons_wrapper.h"
#include "ui/nav/nav_bar.h"
#include "ui/nav/nav_scroll_controller.h"
#include "ui/nav/nav_slider.h"
#include "ui/widgets/user/image_source.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace zeph;

// The test service with user 10001 in `areas` areas, and the client pointed at it.
class MainWindowService {
public:
    explicit MainWindowService(int areas)
    {
        env_service::EnvMap env;
        env.set(QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM"), QStringLiteral("true"));
        env_service::EnvTable::instance().resetForTest(env, m_dir.filePath("wendro"));
        env_service::EnvTable::instance().ensureSync();
        PathServiceForDesktop::instance().resetForTest(m_dir.filePath("data"), m_dir.filePath("wendro"));
        PathServiceForDesktop::instance().ensureSync();
        fake_service::installDefaultRoutes(m_service);
        auto &data = m_service.data();
        fake_service::Json joined = fake_service::Json::array();
        for (int i = 0; i < areas; ++i) {
            const std::string id = std::to_string(40000 + i);
            data["areas"][id] = fake_service::Json{{"area", id}, {"name", "域 " + id}, {"avatar", ""}, {"banner", ""},
                                                   {"owner", "10002"}, {"code", id}, {"members", fake_service::Json::array({"10001"})},
                                                   {"admins", fake_service::Json::array()}};
            joined.push_back(id);
        }
        data["joined"]["10001"] = joined;
        m_service.listen();
        http_api::ApiBase::setApiBaseUrl(m_service.httpUrl().toString(QUrl::StripTrailingSlash));
        AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    }
    ~MainWindowService()
    {
        AuthDataProvider::instance().clear();
        http_api::ApiBase::resetForTest();
        NavService::instance().resetForTest();
        PathServiceForDesktop::instance().resetForTest();
        env_service::EnvTable::instance().resetForTest();
    }

private:
    QTemporaryDir m_dir;
    fake_service::FakeService m_service;
};

std::unique_ptr<MyAreasBloc> loadedAreas(int count)
{
    auto areas = std::make_unique<MyAreasBloc>(SessionContext::application(), QString());
    areas->add(MyAreasFetchAreaList{});
    bench::runUntil([&] { return areas->state().subscribedAreaList.size() == count; }, 5'000);
    return areas;
}

void BM_AreaStripBuild200(benchmark::State &state)
{
    MainWindowService service(200);
    auto areas = loadedAreas(200);
    NavBloc nav(SessionContext::application());
    nav.add(NavInitial{});
    nav.add(NavChanged{QStringLiteral("/area/detail?areaId=40100")});
    QWidget window;
    window.resize(300, 800);
    for (auto _ : state) {
        NavScrollController controller;
        AreaIconsWrapper strip(nav, *areas, controller, ImageSource::none(), nullptr, nullptr, &window);
        strip.resize(46, 500);
        benchmark::DoNotOptimize(strip.slotsInOrder().size());
    }
    areas->close();
    nav.close();
}
BENCHMARK(BM_AreaStripBuild200)->Unit(benchmark::kMillisecond);

void BM_MarkerPerScrollStep(benchmark::State &state)
{
    MainWindowService service(200);
    auto areas = loadedAreas(200);
    NavBloc nav(SessionContext::application());
    nav.add(NavInitial{});
    nav.add(NavChanged{QStringLiteral("/area/detail?areaId=40005")});
    QWidget window;
    window.resize(300, 800);
    auto *bar = new NavBar(nav, *areas, ImageSource::none(), {}, &window);
    bar->setGeometry(12, 0, NavBar::kWidth, 800);
    window.show();
    bench::runUntil([&] { return bar->slider() != nullptr && bar->controller()->hasPosition(); }, 5'000);
    qreal offset = 0;
    for (auto _ : state) {
        offset = offset >= bar->controller()->maxExtent() ? 0 : offset + 1;
        bar->controller()->jumpTo(offset); // the marker places itself on the published offset
        benchmark::DoNotOptimize(bar->slider()->targetTop());
    }
    delete bar;
    areas->close();
    nav.close();
}
BENCHMARK(BM_MarkerPerScrollStep)->Unit(benchmark::kMicrosecond);

void BM_MainTreeCreation(benchmark::State &state)
{
    MainWindowService service(12);
    for (auto _ : state) {
        auto provider = std::make_unique<MainBlocsProvider>(SessionContext::application(), MainHolderSlots(), QStringLiteral("40001"));
        benchmark::DoNotOptimize(provider->createdHolders().size());
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_MainTreeCreation)->Unit(benchmark::kMicrosecond);

} // namespace
