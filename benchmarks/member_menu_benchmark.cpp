// The member menu from a secondary click until it shows, in an area of 500 channels (half of
// them voice) with 2,000 members in the voice channels, while the test service answers the two
// look-ups (mute state, member level) after 20 ms each. They run together, so the floor is about
// one answer, not two; the rest is building and placing the menu.
#include "data/data/area_voice_member_data_provider.h"
#include "env_service/env_table.h"
#include "event_wait.h"
#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/area/area_bloc.h"
#include "select/context_menu_mixin.h"
#include "service/account/auth_data_provider.h"
#include "service/path/path_service_for_desktop.h"
#include "service/store/store_service.h"
#include "ui/pages/area/menus/area_menus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using namespace zeph;
using fake_service::Json;

constexpr int kMemberMenuChannels = 500;
constexpr int kVoiceMembers = 2000;
constexpr int kAnswerMs = 20;

Json channelJson(const std::string &id, bool voice)
{
    return Json{{"type", voice ? "VOICE" : "TEXT"}, {"secret", false}, {"id", id}, {"name", "频道 " + id},
                {"tag", id == "c0" ? "HOME_PAGE" : "COMMON"},
                {"settings", {{"maxMember", nullptr}, {"textGapSecond", 0}, {"disableVoiceLevels", Json::array()},
                              {"disableTextLevels", Json::array()}}}};
}

void BM_MemberMenuFromSecondaryClickToShown(benchmark::State &bench)
{
    QTemporaryDir dir;
    env_service::EnvMap map;
    map.set(QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM"), QStringLiteral("true"));
    env_service::EnvTable::instance().resetForTest(map, dir.filePath(QStringLiteral("wendro")));
    env_service::EnvTable::instance().ensureSync();
    PathServiceForDesktop::instance().resetForTest(dir.filePath(QStringLiteral("data")), dir.filePath(QStringLiteral("wendro")));
    PathServiceForDesktop::instance().ensureSync();
    StoreService::instance().resetForTest();
    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    fake_service::seedApiData(service);
    Json groups = Json::array();
    for (int g = 0; g < kMemberMenuChannels / 10; ++g) {
        Json channels = Json::array();
        for (int c = 0; c < 10; ++c) {
            const int n = g * 10 + c;
            channels.push_back(channelJson("c" + std::to_string(n), n % 2 == 1));
        }
        groups.push_back(Json{{"id", "g" + std::to_string(g)}, {"name", "分组 " + std::to_string(g)}, {"channels", channels}});
    }
    service.data()["channelGroups"]["20001"] = groups;
    service.route(QStringLiteral("GET"), QStringLiteral("/client/v1/area/v1/member/v1/checkMemberState"),
                  [](const fake_service::RecordedRequest &) {
                      fake_service::Reply reply = fake_service::Reply::json(fake_service::envelope(Json::object()));
                      reply.delayMs = kAnswerMs;
                      return reply;
                  });
    service.route(QStringLiteral("POST"), QStringLiteral("/area/v2/personRole"), [](const fake_service::RecordedRequest &) {
        fake_service::Reply reply = fake_service::Reply::json(
            fake_service::envelope(Json::array({Json{{"uid", "u1999"}, {"name", "成员"}, {"level", 2}}})));
        reply.delayMs = kAnswerMs;
        return reply;
    });
    if (!service.listen()) {
        bench.SkipWithError("the test service did not start");
        return;
    }
    const QString base = service.httpUrl().toString(QUrl::StripTrailingSlash);
    http_api::ApiBase::setApiBaseUrl(base);
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    StoreService::instance().login(QStringLiteral("10001"));

    {
        AreaBloc holder(SessionContext::application(), QStringLiteral("20001"), 1);
        holder.add(AreaInit{});
        if (!bench::runUntil([&] { return holder.state().channelList.size() == kMemberMenuChannels && holder.state().level == 16; }, 20'000, 2)) {
            bench.SkipWithError("the area did not load");
            holder.close();
            return;
        }
        // 2,000 members over the 250 voice channels; the menu's member sits in the last one.
        const int voiceChannels = kMemberMenuChannels / 2;
        for (int v = 0; v < voiceChannels; ++v) {
            VoiceChannelMembers members{QStringLiteral("c%1").arg(v * 2 + 1), QStringLiteral("20001"), {}};
            for (int m = v; m < kVoiceMembers; m += voiceChannels) {
                VoiceChannelMember member;
                member.id = QStringLiteral("u%1").arg(m);
                members.members.append(member);
            }
            AreaVoiceMemberDataProvider::instance().setChannelMembers(members);
        }
        QWidget window;
        window.resize(1200, 900);
        window.show();
        AreaMenus *menus = AreaMenus::of(&window, &holder);
        int shown = 0;
        QObject::connect(menus, &AreaMenus::menuShown, &window, [&] { ++shown; });
        User member;
        member.uid = QStringLiteral("u1999");
        member.name = QStringLiteral("成员");
        double entries = 0;
        for (auto _ : bench) {
            const int before = shown;
            QElapsedTimer clock;
            clock.start();
            menus->showAvatarMenu(window.mapToGlobal(QPoint(300, 200)), member, std::nullopt, true);
            if (!bench::runUntil([&] { return shown > before; }, 5'000, 2)) {
                bench.SkipWithError("the menu did not show");
                break;
            }
            QCoreApplication::processEvents(); // the first paint of the shown menu
            bench.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
            entries = double(menus->shownEntries().size());
            menus->menu()->dismissMenu();
            QCoreApplication::processEvents();
        }
        bench.counters["answer_ms"] = kAnswerMs;
        bench.counters["entries"] = entries;
        holder.close();
    }
    AreaVoiceMemberDataProvider::instance().resetForTest();
    AuthDataProvider::instance().clear();
    http_api::ApiBase::resetForTest();
    StoreService::instance().resetForTest();
    PathServiceForDesktop::instance().resetForTest();
    env_service::EnvTable::instance().resetForTest();
}
BENCHMARK(BM_MemberMenuFromSecondaryClickToShown)->Iterations(20)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
