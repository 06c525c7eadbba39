#include "data/data/games/play_state_data_provider.h"
#include "data/data/account/wx_data_provider.h"

#include "data/data/provider_test_support.h"

#include <QElapsedTimer>
#include <QFile>

using namespace provider_test;
using namespace zeph;

namespace {

class FixedPrograms final : public platform::RunningPrograms {
public:
    explicit FixedPrograms(QList<platform::RunningProgram> programs)
        : m_programs(std::move(programs))
    {
    }
    QList<platform::RunningProgram> list() override { return m_programs; }

private:
    QList<platform::RunningProgram> m_programs;
};

GameWhiteListItem game(const QString &id, const QString &cnName, QStringList exes, QStringList windows = {})
{
    GameWhiteListItem item;
    item.id = id;
    item.cnName = cnName;
    item.exesLow = std::move(exes);
    item.windows = std::move(windows);
    return item;
}

class PlayStateTest : public BareServiceProviderTest {
protected:
    void TearDown() override
    {
        provider.setWhiteList({});
        provider.setAddressForTest(std::nullopt);
        provider.setRunningProgramsForTest(nullptr);
        ProviderTest::TearDown();
    }
    PlayStateDataProvider &provider = PlayStateDataProvider::instance();
};

TEST_F(PlayStateTest, TheProgramRulesAskTheWhiteListByLowerCasedTitleAndExactFileName)
{
    provider.setWhiteList({game("1", "", {"game.bin"}, {"chess online", "Mixed Case"})});
    const struct {
        const char *title;
        const char *fileName;
        bool listed;
    } cases[] = {
        {"Chess Online", "", true},      // the title is lower-cased before the lookup
        {"Mixed Case", "", false},       // the list's own titles are taken as written
        {"Other", "game.bin", true},
        {"Other", "Game.bin", false},    // file names keep their letter case
        {"Other", "other", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(provider.isWhiteListed(c.title, c.fileName), c.listed) << c.title << " " << c.fileName;
    }
}

TEST_F(PlayStateTest, ExecutableMatchWinsThenListOrderThenTitle)
{
    provider.setWhiteList({game("1", "标题游戏", {}, {"Chess Online"}), game("2", "", {"c:/games/dota2.exe"}),
                           game("3", "刀塔", {"x/dota2.exe", "dota2.exe"}), game("4", "原神", {"/launcher/genshin"}),
                           game("5", "整名", {"anything/steam.exe/bin"})});
    provider.setRunningProgramsForTest(std::make_unique<FixedPrograms>(QList<platform::RunningProgram>{
        {"Dota2.exe", "Dota 2", true},        // "/dota2.exe" inside game 2 comes before the exact entry of game 3
        {"genshin_impact.exe", "原神", true}, // the part before "_" after a slash
        {"steam.exe", "Steam", true},
        {"", "chess online", true},   // no executable: only the title can match
        {"chess.exe", "Chess Online", true},
        {"notes", "Notes", true},
    }));
    const QList<GameItem> items = provider.getExeAndTitleMatchWhiteList();
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0].id, "2");
    EXPECT_EQ(items[0].playingState, "Dota 2") << "an empty Chinese name falls back to the title";
    EXPECT_EQ(items[0].exe, "Dota2.exe");
    EXPECT_EQ(items[1].id, "4");
    EXPECT_EQ(items[2].id, "5");
    EXPECT_EQ(items[3].id, "1");
    EXPECT_EQ(items[4].id, "1");
    EXPECT_EQ(items[5], (GameItem{"Notes", "notes", "", false, "", false}));
}

TEST_F(PlayStateTest, WhiteListIsDownloadedOnceAndACorruptCacheIsDeleted)
{
    int served = 0;
    QByteArray body = R"([{"id": 7, "cnName": "象棋", "exesLow": ["/chess.exe"], "windows": ["Chess", 3]}, 5])";
    m_service.route("GET", "/games.json", [&](const RecordedRequest &) {
        ++served;
        return Reply::text(body);
    });
    const QString address = m_base + "/games.json";
    provider.setAddressForTest(QString());
    EXPECT_FALSE(test_support::runTask(provider.getWhiteList())) << "no address: nothing happens";
    provider.setAddressForTest(address);
    ASSERT_TRUE(test_support::runTask(provider.getWhiteList()));
    ASSERT_EQ(provider.whiteList().size(), 1);
    EXPECT_EQ(provider.whiteList()[0].id, "7");
    EXPECT_EQ(provider.whiteList()[0].windows, (QStringList{"Chess", "3"}));
    EXPECT_TRUE(test_support::runTask(provider.getWhiteList()));
    EXPECT_EQ(served, 1) << "the file is kept under a stable name";
    EXPECT_EQ(PlayStateDataProvider::whiteListPath(address), PlayStateDataProvider::whiteListPath(QString(address)));
    EXPECT_EQ(PlayStateDataProvider::stableHash("abc"), 16654208175385433931ULL);

    QFile cached(PlayStateDataProvider::whiteListPath(address));
    ASSERT_TRUE(cached.open(QIODevice::WriteOnly | QIODevice::Truncate));
    cached.write("{not a list");
    cached.close();
    EXPECT_FALSE(test_support::runTask(provider.getWhiteList()));
    EXPECT_FALSE(QFile::exists(cached.fileName()));
    EXPECT_EQ(provider.whiteList().size(), 1) << "the held list stays";
    body = R"([{"id": "8"}])";
    EXPECT_TRUE(test_support::runTask(provider.getWhiteList()));
    EXPECT_EQ(served, 2);
    EXPECT_EQ(provider.whiteList()[0].id, "8");
}

TEST_F(PlayStateTest, CustomEntriesAndSavedChoice)
{
    answer("GET", "/person/v1/playingState/getSelectors", Json::array({Json{{"id", 12}, {"playingState", "钓鱼"}}}));
    const auto custom = test_support::runTask(provider.getCustomGame());
    ASSERT_EQ(custom.size(), 1);
    EXPECT_EQ(custom[0], (GameItem{"钓鱼", "", "12", true, "", false}));
    answer("POST", "/person/v1/playingState/delSelector", true);
    EXPECT_FALSE(test_support::runTask(provider.deleteCustomGame("x1")));
    EXPECT_TRUE(test_support::runTask(provider.deleteCustomGame("12")));
    EXPECT_EQ(m_service.lastRequest("/person/v1/playingState/delSelector")->json(), (Json{{"id", 12}}));
    answer("POST", "/person/v1/playingState/save", true);
    EXPECT_TRUE(test_support::runTask(provider.savePlayingState("象棋", QString("7"), std::nullopt)));
    EXPECT_EQ(json_qt::dump(m_service.lastRequest("/person/v1/playingState/save")->json()),
              R"({"playingState":"象棋","selectorId":null,"gameId":7})");
}

using WxTest = BareServiceProviderTest;

TEST_F(WxTest, LoginPollStopsAtTheFirstFinishedAnswer)
{
    int polls = 0;
    m_service.route("GET", "/v1/login/loginQuery", [&](const RecordedRequest &) {
        ++polls;
        return Reply::json(fake_service::envelope(polls < 3 ? Json{{"status", 0}} : Json{{"status", 1}, {"uid", "u1"}}));
    });
    WxDataProvider wx;
    const auto login = test_support::runTask(wx.getLoginStatus("state-1"));
    ASSERT_TRUE(login);
    EXPECT_EQ(login->uid, "u1");
    EXPECT_EQ(polls, 3);

    polls = 0;
    answer("GET", "/v1/login/loginQuery", Json{{"status", 0}});
    EXPECT_FALSE(test_support::runTask(wx.getLoginStatus("state-1")));
    EXPECT_EQ(count("/v1/login/loginQuery"), 8);
    answer("GET", "/v1/login/loginQuery", Json{{"uid", "u2"}});
    EXPECT_EQ(test_support::runTask(wx.getLoginStatus("state-1"))->status, -1) << "an absent status counts as finished";
}

TEST_F(WxTest, BindingResultsCarryTheServersWord)
{
    WxDataProvider wx;
    answer("POST", "/v1/login/wxLoginBindPhone", nullptr, false);
    const WxLoginBindPhone failed = test_support::runTask(wx.bindPhoneV2("123456", "13800000000", "微信名", "union"));
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.message, "失败");
    answer("GET", "/client/v1/person/v1/wxBindUrl", Json{{"loginUrl", ""}});
    EXPECT_EQ(test_support::runTask(wx.getWxBindingUrl()), (std::pair<bool, QString>{false, ""}));
    answer("GET", "/client/v1/person/v1/wxBindUrl", Json{{"loginUrl", "https://wx/bind"}});
    EXPECT_EQ(test_support::runTask(wx.getWxBindingUrl()), (std::pair<bool, QString>{true, "https://wx/bind"}));
    answer("POST", "/v1/login/wxLoginUrl", Json{{"loginUrl", "https://wx/login"}, {"state", "s"}});
    EXPECT_EQ(test_support::runTask(wx.getLoginUrl(true)), (WxData{"https://wx/login", "s"}));
    answer("PUT", "/client/v1/person/v1/unBindWx", nullptr, false);
    EXPECT_FALSE(test_support::runTask(wx.unBindWx()));
}

} // namespace
