#include "gallery_channel_settings.h"
#include "gallery_sheet.h"

#include "app_theme/app_colors.h"
#include "env_service/env_table.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/channel_setting/channel_setting_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "service/account/auth_data_provider.h"
#include "service/path/path_service_for_desktop.h"
#include "timing/durations.h"
#include "ui/pages/area/channel_setting/channel_setting.h"
#include "ui/widgets/user/application_view_sources.h"
#include "ui/widgets/user/channel_setting_select_people.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

using gallery::GallerySheet;
using gallery::waitOrTimeout;
using gallery::grabStill;
using namespace zeph;

namespace {

struct Visit {
    std::unique_ptr<NavBloc> nav;
    std::unique_ptr<AreaBloc> area;
    std::unique_ptr<ChannelSettingBloc> bloc;
    std::unique_ptr<QWidget> window;
    ChannelSetting *page = nullptr;
};

bool loaded(const ChannelSettingBloc &bloc)
{
    return !bloc.isBusy() && bloc.state().channelPermission && !bloc.state().gapTextSelector.isEmpty();
}

Visit open(const QString &channelId)
{
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    const QString route = QStringLiteral("/area/channel/setting?areaId=20001&&channelId=") + channelId;
    Visit visit;
    visit.nav = std::make_unique<NavBloc>(SessionContext::application());
    visit.nav->add(NavChanged{QStringLiteral("/area/detail?areaId=20001")});
    visit.nav->add(NavChanged{route});
    visit.area = std::make_unique<AreaBloc>(SessionContext::application(), QStringLiteral("20001"), 1);
    visit.area->add(AreaInit{});
    waitOrTimeout([&] { return !visit.area->state().roles.isEmpty() && !visit.area->state().channelList.isEmpty(); });
    visit.bloc = std::make_unique<ChannelSettingBloc>(AuthDataProvider::instance());
    visit.window = std::make_unique<QWidget>();
    visit.window->resize(1000, 700);
    visit.window->setAutoFillBackground(true);
    QPalette palette = visit.window->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(app_theme::AppColors::pageEmpty));
    visit.window->setPalette(palette);
    visit.page = new ChannelSetting(*visit.area, *visit.nav, *visit.bloc,
                                    {.route = route,
                                     .candidates = [] { return QStringList{"10002", "10003"}; },
                                     .resolve = ChannelSettingSelectPeople::providerResolve(SessionContext::application().users())},
                                    visit.window.get());
    visit.page->setGeometry(visit.window->rect());
    visit.window->show();
    waitOrTimeout([&] { return loaded(*visit.bloc); });
    return visit;
}

void edit(Visit &visit)
{
    visit.bloc->add(ChannelSettingEditChange{ChannelSettingMenus::baseInfo, true});
    waitOrTimeout([] { return false; }, 60);
}

ChannelSettingSelectPeople::Resolve people()
{
    return [](QStringList ids, QString filter) -> QCoro::Task<ChannelSettingSelectPeople::UserList> {
        static const QStringList names{"好友甲", "路人乙", "Alice", "Bob"};
        ChannelSettingSelectPeople::UserList found;
        for (const QString &id : ids) {
            const int index = id.toInt() - 1;
            if (index < 0 || index >= names.size() || (!filter.isEmpty() && !names[index].toLower().contains(filter.toLower()))) {
                continue;
            }
            auto user = std::make_shared<User>();
            user->uid = id;
            user->name = names[index];
            found.append(user);
        }
        co_return found;
    };
}

QWidget *picker(QStringList selected, bool editable, const QString &search, QStringList candidates = {"1", "2", "3", "4"})
{
    auto *view = new ChannelSettingSelectPeople({.selectedIds = std::move(selected),
                                                 .editable = editable,
                                                 .candidateIds = std::move(candidates),
                                                 .showCandidates = editable},
                                                people(), nullptr, gallery::appViews());
    view->setFixedSize(566, 174);
    view->setCandidateSearch(search);
    waitOrTimeout([&] { return view->isResolved(); });
    return view;
}

} // namespace

namespace gallery {

bool channelSettingsSheets(const QString &out)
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
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    installApplicationViewSources(SessionContext::application());
    timing::ScopedTimeScale fast(0.05);
    service.data()["channelGroups"]["20001"][0]["channels"][1]["settings"]["disableTextLevels"] = fake_service::Json::array({1});
    service.data()["channelGroups"]["20001"][0]["channels"][1]["settings"]["textGapSecond"] = 30;
    bool ok = true;

    {
        GallerySheet sheet("Channel settings 基本信息", {"view"});
        Visit text = open(QStringLiteral("c2"));
        sheet.addWide("text channel 闲聊, view mode", grabStill(text.window.get(), 120));
        edit(text);
        text.bloc->add(ChangeChannelBaseInfo{.name = QStringLiteral("闲聊改名")});
        text.page->back();
        waitOrTimeout([&] { return !text.nav->state().lockResult.isEmpty(); });
        sheet.addWide("text channel, edit mode: renamed, \"返回\" refused with the lock warning", grabStill(text.window.get(), 120));
        Visit voice = open(QStringLiteral("v1"));
        sheet.addWide("voice channel 语音一, view mode", grabStill(voice.window.get(), 120));
        edit(voice);
        voice.bloc->add(ChannelSettingMaxMembersChanged{20});
        sheet.addWide("voice channel, edit mode, capacity 20", grabStill(voice.window.get(), 120));
        ok = sheet.save(out, QStringLiteral("channel_settings_base_info")) && ok;
    }
    {
        GallerySheet sheet("Channel settings 私密频道", {"view"});
        service.data()["channelSettings"]["v1"] = fake_service::Json{{"secret", true},
                                                                       {"accessibles", {16, 4}},
                                                                       {"members", {"10002"}},
                                                                       {"hasPassword", true},
                                                                       {"accessControlEnabled", true},
                                                                       {"password", "1234"}};
        Visit voice = open(QStringLiteral("v1"));
        voice.page->choose(SelectChannelSettingMenu::permission);
        waitOrTimeout([] { return false; }, 300);
        sheet.addWide("password and access on, view mode", grabStill(voice.window.get(), 120));
        edit(voice);
        waitOrTimeout([] { return false; }, 300);
        sheet.addWide("edit mode: switches, the candidate pane", grabStill(voice.window.get(), 120));
        ok = sheet.save(out, QStringLiteral("channel_settings_private")) && ok;
    }
    {
        GallerySheet sheet("Access-member picker", {"view"});
        sheet.addWide("editing: two admitted, candidates at the right", picker({"1", "2"}, true, QString()));
        sheet.addWide("viewing: no admitted members", picker({}, false, QString()));
        sheet.addWide("editing: everyone admitted, no candidates left", picker({"1", "2", "3", "4"}, true, QString()));
        sheet.addWide("editing: a search that matches nobody", picker({"1"}, true, QStringLiteral("zzz")));
        ok = sheet.save(out, QStringLiteral("channel_settings_picker")) && ok;
    }
    return ok;
}

} // namespace gallery
