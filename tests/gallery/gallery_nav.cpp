#include "gallery_nav.h"

#include "gallery_sheet.h"

#include "env_service/env_table.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/cubit/onboard/onboard_cubit.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder.h"
#include "logic/provider/disturb_holder.h"
#include "select/context_menu_mixin.h"
#include "service/account/auth_data_provider.h"
#include "service/path/path_service_for_desktop.h"
#include "timing/durations.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/nav/area_icon.h"
#include "ui/nav/area_icons_wrapper.h"
#include "ui/nav/nav_bar.h"
#include "ui/nav/nav_icon.h"
#include "ui/nav/nav_scroll_controller.h"
#include "ui/pages/area/page/area_page.h"
#include "ui/pages/chat/send_bar/send_bar_install.h"
#include "ui/pages/onboard/onboard_overlay.h"
#include "ui/screens/main_window/main_window_layout.h"
#include "ui/screens/main_window/main_window_page_view.h"
#include "ui/screens/main_window/nav_bloc_main_window_nav.h"
#include "uikit/tooltips/tooltip_wrapper.h"

#include <QCoreApplication>
#include <QDragMoveEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>

using gallery::GallerySheet;
using gallery::waitOrTimeout;
using namespace zeph;

namespace {

void navSettle(int ms = 60)
{
    waitOrTimeout([] { return false; }, ms);
}

// A still of a live window, so overlays and the marker (children of the window) are in it.
QLabel *still(QWidget *window, bool settled = true)
{
    if (settled) {
        navSettle();
    }
    auto *label = new QLabel();
    label->setPixmap(window->grab());
    return label;
}

class MutedAreas final : public DisturbHolder {
public:
    using DisturbHolder::DisturbHolder;
    bool areaNotificationsAllowed(const QString &areaId) const override { return areaId != "20004"; }
    void setAreaDisturb(const QString &, bool) override {}
    void close() override {}
};

// The main window's frame with the real nav bar, banner and page view (of `pages`).
QWidget *mainWindow(MainBlocsProvider *&provider, const QString &initArea, const MainWindowPages &pages = {})
{
    auto *window = new QWidget();
    window->resize(972, 565);
    provider = new MainBlocsProvider(
        SessionContext::application(),
        MainHolderSlots(),
        initArea,
        [pages](MainBlocsProvider &scope) -> QWidget * {
            auto *nav = new NavBlocMainWindowNav(scope.navBloc(), &scope);
            MainWindowSlots panels;
            panels.navBar = [&scope] { return new NavBar(scope.navBloc(), scope.myAreasBloc(), gallery::appViews().images); };
            panels.navBanner = [] { return new NavBanner(); };
            panels.pageView = [&scope, pages] { return new MainWindowPageView(scope, pages); };
            return new MainWindowLayout(nav, panels);
        },
        window);
    provider->setGeometry(window->rect());
    window->show();
    waitOrTimeout([&] { return provider->myAreasBloc().state().subscribedAreaList.size() == 12; });
    return window;
}

} // namespace

namespace gallery {

bool navSheets(const QString &out)
{
    QTemporaryDir dir;
    env_service::EnvMap env;
    env.set(QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM"), QStringLiteral("true"));
    env_service::EnvTable::instance().resetForTest(env, dir.filePath("wendro"));
    env_service::EnvTable::instance().ensureSync();
    PathServiceForDesktop::instance().resetForTest(dir.filePath("data"), dir.filePath("wendro"));
    PathServiceForDesktop::instance().ensureSync();
    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    if (!service.listen()) {
        return false;
    }
    service.data()["noviceGuides"]["10001"] = R"({"discoverStep":4,"detailStep":3})";
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    NavService::instance().installHooks();
    timing::ScopedTimeScale fast(0.05);
    bool ok = true;

    // 1. The main window on discovery, chat and an area.
    {
        GallerySheet sheet("Main window 主窗口", {"view"});
        MainBlocsProvider *provider = nullptr;
        std::unique_ptr<QWidget> window(mainWindow(provider, QStringLiteral("20001")));
        navSettle(200);
        sheet.addWide("area 20001: frame, marker beside it, masks", still(window.get()));
        provider->navBloc().add(NavChanged{QStringLiteral("/discovery")});
        navSettle(200);
        sheet.addWide("discovery: marker at 94", still(window.get()));
        provider->navBloc().add(NavChanged{QStringLiteral("/chat")});
        navSettle(200);
        sheet.addWide("chat: marker at 150", still(window.get()));
        provider->navBloc().add(NavChanged{QStringLiteral("/area/detail?areaId=20010")});
        navSettle(400);
        sheet.addWide("area 20010: strip scrolled to it", still(window.get()));
        auto *strip = window->findChild<AreaIconsWrapper *>();
        window->findChild<NavBar *>()->controller()->jumpTo(0);
        navSettle(100);
        sheet.addWide("strip scrolled away: the marker parked under the top mask", still(window.get()));
        ok = sheet.save(out, QStringLiteral("main_window_nav")) && ok;
        (void)strip;
    }

    // 2. Badges, tooltip, menu, a drag.
    {
        GallerySheet sheet("Area strip 域图标栏", {"view"});
        MyAreasBloc::Dependencies deps;
        deps.hasUnread = [](QString areaId) -> QCoro::Task<bool> { co_return areaId == "20002" || areaId == "20004"; };
        deps.mentionCounts = [](bool) -> QCoro::Task<QList<AreaMentionCount>> { co_return QList<AreaMentionCount>{{"20003", 3}, {"20005", 120}}; };
        MyAreasBloc areas(SessionContext::application(), QString(), nullptr, deps);
        areas.add(MyAreasInitialize{QString()});
        NavBloc nav(SessionContext::application());
        nav.add(NavInitial{});
        nav.add(NavChanged{QStringLiteral("/area/detail?areaId=20001")});
        auto window = std::make_unique<QWidget>();
        window->resize(300, 600);
        window->setAutoFillBackground(true);
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(0xFF121212));
        window->setPalette(palette);
        auto *muted = new MutedAreas(window.get());
        auto *bar = new NavBar(nav, areas, gallery::appViews().images, {.chatDot = {}, .disturb = muted, .openCreateArea = {}}, window.get());
        bar->setGeometry(12, 0, NavBar::kWidth, 600);
        window->show();
        waitOrTimeout([&] { return bar->strip()->slotsInOrder().size() == 12; });
        waitOrTimeout([&] { return bar->strip()->slotOf("20005") && bar->strip()->slotOf("20005")->icon()->badgeState(); });
        navSettle(150);
        auto *row = new QWidget();
        auto *layout = new QHBoxLayout(row);
        layout->addWidget(still(window.get()));

        // Tooltip of a muted area and the menu of an area the user does not own.
        ui::TooltipWrapperProps tip = bar->strip()->slotOf("20004")->icon()->tooltip()->props();
        layout->addWidget(ui::TooltipWrapper::buildBubble(tip), 0, Qt::AlignTop);
        bar->strip()->openMenu("20003", window->mapToGlobal(QPoint(40, 380)));
        layout->addWidget(still(window.get()));
        bar->strip()->contextMenu()->dismissMenu();

        // A drag of 20001 over the upper half of 20003's slot.
        bar->strip()->dragStarted("20001");
        QMimeData mime;
        mime.setData(AreaIconDraggableWrapper::kMimeType, QByteArrayLiteral("20001"));
        QDragEnterEvent enter(QPoint(20, 10), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar->strip()->slotOf("20003"), &enter);
        layout->addWidget(still(window.get()));
        bar->strip()->dragEnded();
        areas.add(MyAreasSortChanged{QStringLiteral("20003"), areas.state().areaIds()});
        layout->addWidget(still(window.get(), false)); // the placeholder while the order saves
        sheet.addWide("badges (red dot, grey muted dot, count, 99+), selection frame | tooltip | menu | drag line | saving placeholder", row);
        ok = sheet.save(out, QStringLiteral("area_strip")) && ok;
        waitOrTimeout([&] { return areas.state().needSortAreaId.isEmpty(); });
        delete bar;
        areas.close();
        nav.close();
    }

    // 3. Each guide step over the main window, with the real area page; steps whose control is
    // not built yet (the discovery search bar, the avatar) are skipped.
    {
        MainWindowPages pages;
        installAreaPage(pages, sendBarExtras(SessionContext::application()));
        GallerySheet sheet("Novice guide 新手引导", {"view"});
        const struct {
            const char *stored;
            const char *route;
            int shown;
            const char *label;
        } steps[] = {
            {R"({"discoverStep":1,"detailStep":3})", "/discovery", 3, "discovery, new user: steps 1 and 2 skipped, the create step"},
            {R"({"discoverStep":4,"detailStep":1})", "/area/detail?areaId=20001", 1, "area step 1: the …"},
            {R"({"discoverStep":4,"detailStep":2})", "/area/detail?areaId=20001", 2, "area step 2: the robot button"},
        };
        for (const auto &step : steps) {
            service.data()["noviceGuides"]["10001"] = step.stored;
            MainBlocsProvider *provider = nullptr;
            const QString route = QString::fromLatin1(step.route);
            std::unique_ptr<QWidget> window(
                mainWindow(provider, route.startsWith("/area") ? QStringLiteral("20001") : QString(), pages));
            waitOrTimeout([&] { return provider->onBoardCubit().state().discoverStep != OnBoardState::kNotLoaded; });
            waitOrTimeout([&] {
                auto *overlay = window->findChild<OnboardOverlay *>();
                return overlay != nullptr && overlay->shownStep() == step.shown;
            });
            navSettle(200);
            sheet.addWide(step.label, still(window.get()));
        }
        ok = sheet.save(out, QStringLiteral("novice_guide")) && ok;
    }

    AuthDataProvider::instance().clear();
    http_api::ApiBase::resetForTest();
    NavService::instance().resetForTest();
    PathServiceForDesktop::instance().resetForTest();
    env_service::EnvTable::instance().resetForTest();
    return ok;
}

} // namespace gallery
