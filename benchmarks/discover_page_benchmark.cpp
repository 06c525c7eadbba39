// The discovery page: leaving it and coming back to a filled grid (banners and two list pages of
// 100), scrolling long grids (frame time and live cell widgets), the banner pictures' memory and
// a 20-character keyword typed into the search (one request, the pause restarted per key).
#include "event_wait.h"
#include "ui/widgets/user/application_view_sources.h"
#include "fake_service/api_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/discover/discover_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "service/account/auth_data_provider.h"
#include "ui/pages/discover/banner_pictures.h"
#include "ui/pages/discover/discover_actions.h"
#include "ui/pages/discover/discover_banner_wrapper.h"
#include "ui/pages/discover/discover_grid.h"
#include "ui/pages/discover/discover_page_sliver_layout.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace zeph;
using fake_service::Json;

class NoActions final : public DiscoverActions {
public:
    void enterArea(const QString &) override {}
    DiscoverMembership membership(const QString &) const override { return {}; }
    void invite(QWidget *, const QString &, const DiscoverMembership &) override {}
    void quitArea(QWidget *, const DiscoverListItem &) override {}
    void createArea(QWidget *) override {}
};

Json entries(int count, const char *prefix)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
        const std::string id = std::string(prefix) + std::to_string(i);
        list.push_back(Json{{"area", id}, {"name", "公开域 " + id}, {"desc", "一段两行以内的介绍文字，说明这个域是做什么的。"},
                            {"code", "G" + id}, {"livingPersonNum", i * 37}, {"banner", ""}, {"avatar", ""}});
    }
    return list;
}

struct Service {
    Service()
    {
        service.listen();
        http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
        AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    }
    ~Service()
    {
        AuthDataProvider::instance().clear();
        http_api::ApiBase::resetForTest();
    }
    void answer(const QString &method, const QString &path, const Json &data)
    {
        service.route(method, path, [data](const fake_service::RecordedRequest &) {
            return fake_service::Reply::json(fake_service::envelope(data));
        });
    }
    [[nodiscard]] int requests() const { return static_cast<int>(service.requests().size()); }
    fake_service::FakeService service;
};

void BM_DiscoverPageExitToFilledGrid(benchmark::State &bench)
{
    Service s;
    s.answer(QStringLiteral("GET"), QStringLiteral("/v1/discovery/banner"), entries(3, "b"));
    s.answer(QStringLiteral("GET"), QStringLiteral("/v1/discovery/recommend"), entries(100, "r"));
    s.answer(QStringLiteral("GET"), QStringLiteral("/v1/discovery/public"), entries(100, "p"));
    NoActions actions;
    DiscoverBloc bloc(AuthDataProvider::instance());
    DiscoverPageSliverLayout page(bloc, actions, nullptr, installApplicationViewSources(SessionContext::application()).images);
    page.resize(1200, 800);
    page.show();
    int requests = 0;
    for (auto _ : bench) {
        const int before = s.requests();
        const DiscoverListItem *old = bloc.state().allList.isEmpty() ? nullptr : bloc.state().allList.constData();
        bloc.add(DiscoverEventInitialize{});
        const bool filled = bench::runUntil([&] {
            return !bloc.isBusy() && bloc.state().allList.size() == 200 && bloc.state().allList.constData() != old
                && page.grid()->entries().size() == 200 && !page.grid()->liveCells().isEmpty();
        }, 5000, 1);
        if (!filled) {
            bench.SkipWithError("the grid was not filled");
            break;
        }
        requests = s.requests() - before;
    }
    bench.counters["requests"] = requests;
    bench.counters["live_cells"] = static_cast<double>(page.grid()->liveCells().size());
    bloc.close();
}
BENCHMARK(BM_DiscoverPageExitToFilledGrid)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DiscoverGridScrollFrame(benchmark::State &bench)
{
    const int count = static_cast<int>(bench.range(0));
    NoActions actions;
    QScrollArea scroll;
    scroll.resize(1000, 800);
    scroll.setWidgetResizable(false);
    auto *body = new QWidget;
    auto *grid = new DiscoverGrid(&actions, scroll.viewport(), body, installApplicationViewSources(SessionContext::application()).images);
    scroll.setWidget(body);
    QObject::connect(scroll.verticalScrollBar(), &QScrollBar::valueChanged, grid, [grid] { grid->updateVisible(); });
    QList<DiscoverListItem> list;
    for (int i = 0; i < count; ++i) {
        DiscoverListItem entry;
        entry.area = QString::number(i);
        entry.name = QStringLiteral("公开域 %1").arg(i);
        entry.desc = QStringLiteral("一段两行以内的介绍文字，说明这个域是做什么的。");
        entry.livingPersonNum = i * 37;
        list.append(entry);
    }
    body->resize(962, DiscoverGrid::heightFor(count));
    grid->setFixedWidth(962);
    grid->setEntries(list, 225.5);
    scroll.show();
    QPixmap frame(scroll.viewport()->size());
    const int maximum = scroll.verticalScrollBar()->maximum();
    int position = 0;
    int mostLive = 0;
    for (auto _ : bench) {
        // One frame: move by 40 px (a wheel step) and draw the viewport.
        position = position + 40 > maximum ? 0 : position + 40;
        scroll.verticalScrollBar()->setValue(position);
        scroll.viewport()->render(&frame);
        mostLive = std::max(mostLive, static_cast<int>(grid->liveCells().size()));
    }
    bench.counters["live_cells_most"] = mostLive;
    bench.counters["cells_made"] = grid->cellsMade();
}
BENCHMARK(BM_DiscoverGridScrollFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_DiscoverBannerPictureMemory(benchmark::State &bench)
{
    QTemporaryDir dir;
    QList<DiscoverListItem> banners;
    for (int i = 0; i < 3; ++i) {
        // Pictures larger than shown, as a service sends them.
        QImage picture(1980, 720, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 90, 150, 200));
        const QString path = dir.filePath(QStringLiteral("carousel-%1.png").arg(i));
        picture.save(path);
        DiscoverListItem entry;
        entry.area = QString::number(i);
        entry.name = QStringLiteral("横幅 %1").arg(i);
        entry.carousel = path;
        banners.append(entry);
    }
    NoActions actions;
    qint64 held = 0;
    int blurs = 0;
    for (auto _ : bench) {
        BannerPictures::clear();
        DiscoverBannerWrapper wrapper(&actions, nullptr, installApplicationViewSources(SessionContext::application()).images);
        wrapper.resize(1000, 240);
        wrapper.setValues(banners, false, 0, 1);
        QPixmap frame(wrapper.size());
        wrapper.render(&frame);
        // A second paint reuses the decoded pictures and bands.
        wrapper.render(&frame);
        held = BannerPictures::heldBytes();
        blurs = BannerPictures::blursMade();
    }
    bench.counters["held_KiB"] = static_cast<double>(held) / 1024;
    bench.counters["blurs"] = blurs;
}
BENCHMARK(BM_DiscoverBannerPictureMemory)->Unit(benchmark::kMillisecond);

void BM_DiscoverTypedKeyword(benchmark::State &bench)
{
    Service s;
    s.answer(QStringLiteral("POST"), QStringLiteral("/v1/discovery/search"), entries(4, "s"));
    DiscoverBloc bloc(AuthDataProvider::instance());
    const QString keyword = QStringLiteral("abcdefghijklmnopqrst");
    int requests = 0;
    int restarts = 0;
    for (auto _ : bench) {
        const int before = s.requests();
        restarts = 0;
        // Twenty keys, 50 ms apart: each restarts the pause, one search follows the last.
        for (int i = 1; i <= keyword.size(); ++i) {
            bloc.add(DiscoverEventSearchList{keyword.left(i)});
            restarts += bloc.isSearchPending() ? 1 : 0;
            bench::runUntil([] { return false; }, 50);
        }
        const bool answered = bench::runUntil([&] {
            return !bloc.isSearchPending() && !bloc.isBusy() && bloc.state().currentKeyWord == keyword;
        }, 5000);
        if (!answered) {
            bench.SkipWithError("no answer");
            break;
        }
        requests = s.requests() - before;
        bloc.add(DiscoverEventOnSearchAction{QString()});
    }
    bench.counters["requests"] = requests;
    bench.counters["timer_restarts"] = restarts;
    bloc.close();
}
BENCHMARK(BM_DiscoverTypedKeyword)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
