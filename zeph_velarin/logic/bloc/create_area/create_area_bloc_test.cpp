#include "logic/bloc/create_area/create_area_bloc.h"

#include "data/data/provider_test_support.h"
#include "service/account/auth_data_provider.h"

#include <qcoro/qcorotimer.h>

using namespace provider_test;
using namespace std::chrono_literals;
using zeph::CreateAreaBloc;
using zeph::CreateStatus;

namespace {

class CreateAreaBlocTest : public ProviderTest {
protected:
    CreateAreaBlocTest() : ProviderTest(ProviderTestOptions{.timeScale = 0.01}) {}

    std::unique_ptr<CreateAreaBloc> make(QList<zeph::DefaultAreaAvatar> defaults = {})
    {
        CreateAreaBloc::Dependencies deps;
        deps.defaultAvatars = [defaults] { return defaults; };
        deps.pick = [](int count) { return count - 1; };
        deps.tempPath = [this]() -> QCoro::Task<QString> {
            co_return m_dir.filePath(QStringLiteral("crop-%1.webp").arg(++m_paths));
        };
        deps.upload = [this](zeph::ImageCropperConfig config, QString) -> QCoro::Task<std::optional<zeph::UploadImageDetail>> {
            // The crop's source names how the upload goes: "slow", "none" or "throw".
            const QString source = config.sourcePath;
            if (source == "slow") {
                co_await QCoro::sleepFor(100ms);
            }
            if (source == "none") {
                co_return std::nullopt;
            }
            if (source == "throw") {
                throw std::runtime_error("no address");
            }
            co_return zeph::UploadImageDetail{QStringLiteral("uploaded/") + source};
        };
        return std::make_unique<CreateAreaBloc>(zeph::SessionContext::application(), nullptr, deps);
    }

    void settle(CreateAreaBloc &bloc)
    {
        ASSERT_TRUE(test_support::waitFor([&] { return !bloc.isBusy(); }));
    }

    int m_paths = 0;
};

TEST(CreateAreaStateTest, CanSaveCountsUserPerceivedCharacters)
{
    const QString emoji = QStringLiteral("👍🏽");
    const QString combined = QStringLiteral("e\u0301");
    struct Case {
        QString name;
        bool canSave;
    };
    const Case cases[] = {
        {QString(), false},
        {QStringLiteral("   "), false},
        {QString(18, QLatin1Char('a')) + emoji + combined, true}, // 20 characters, 5 code units beyond
        {QString(20, QLatin1Char('a')), true},
        {QString(21, QLatin1Char('a')), false},
        {QString(19, QLatin1Char('a')) + emoji + emoji, false},
        {QStringLiteral("  名字  "), true},
    };
    for (const Case &c : cases) {
        zeph::CreateAreaState state;
        state.areaName = c.name;
        EXPECT_EQ(state.canSave(), c.canSave) << c.name.toStdString();
    }
}

TEST_F(CreateAreaBlocTest, LoadsTemplatesTheProposedNameAndADefaultAvatar)
{
    auto bloc = make({{QStringLiteral("https://x/1.png"), QStringLiteral("a/1.png")}, {QStringLiteral("https://x/2.png"), QStringLiteral("a/2.png")}});
    bloc->add(zeph::CreateAreaInitMyCreateArea{});
    ASSERT_TRUE(test_support::waitFor([&] { return !bloc->state().areaName.isEmpty(); }));
    EXPECT_EQ(bloc->state().areaName, QStringLiteral("测试用户的域"));
    ASSERT_EQ(bloc->state().modelList.size(), 4);
    EXPECT_EQ(bloc->state().modelList[3].name, QStringLiteral("公会玩家"));
    EXPECT_EQ(bloc->state().localPath, "https://x/2.png");
    EXPECT_EQ(bloc->state().path, "a/2.png");
    EXPECT_EQ(bloc->state().createStatus, CreateStatus::pending);
}

TEST_F(CreateAreaBlocTest, ATemplateFieldThatIsNoTextGivesNoTemplatesAndNoName)
{
    answer(QStringLiteral("GET"), QStringLiteral("/v1/area/getAreaModel"),
           Json::array({Json{{"id", "m1"}, {"name", "好"}, {"desc", "d"}}, Json{{"id", "m2"}, {"name", 7}, {"desc", "d"}}}));
    auto bloc = make();
    bloc->add(zeph::CreateAreaInitMyCreateArea{});
    ASSERT_TRUE(test_support::waitFor([&] { return requestsTo("/getAreaModel").size() == 1; }));
    settle(*bloc);
    EXPECT_TRUE(bloc->state().modelList.isEmpty());
    EXPECT_TRUE(bloc->state().areaName.isEmpty());
    EXPECT_TRUE(bloc->state().localPath.isEmpty()) << "no default pictures: none chosen";
}

TEST_F(CreateAreaBlocTest, SubmitSendsTheTrimmedNameOnceAndTheDefaultAvatar)
{
    m_service.route(QStringLiteral("POST"), QStringLiteral("/v1/area/createAreaByModel"), [](const RecordedRequest &) {
        Reply reply = Reply::json(fake_service::envelope(Json{{"area", "30501"}}));
        reply.delayMs = 100;
        return reply;
    });
    auto bloc = make({{QStringLiteral("https://x/1.png"), QStringLiteral("a/1.png")}});
    bloc->add(zeph::CreateAreaInitAreaAvatar{});
    bloc->add(zeph::CreateAreaChangeModelId{"m-game"});
    bloc->add(zeph::CreateAreaNameChanged{"  我的域 "});
    EXPECT_EQ(bloc->state().areaName, "  我的域 ") << "the state keeps what was typed";
    bloc->add(zeph::CreateAreaSubmitCreateArea{});
    bloc->add(zeph::CreateAreaSubmitCreateArea{});
    ASSERT_TRUE(test_support::waitFor([&] { return bloc->state().createStatus == CreateStatus::succeeded; }));
    ASSERT_EQ(requestsTo("/createAreaByModel").size(), 1) << "the second submit was dropped";
    EXPECT_EQ(requestsTo("/createAreaByModel").first().json().value("name", ""), "我的域");
    EXPECT_EQ(bloc->state().succeedId, QString("30501"));
    ASSERT_EQ(requestsTo("/area/v1/avatar").size(), 1);
    const Json avatar = requestsTo("/area/v1/avatar").first().json();
    EXPECT_EQ(avatar.value("area", ""), "30501");
    EXPECT_EQ(avatar.value("path", ""), "a/1.png");
}

TEST_F(CreateAreaBlocTest, RefusedOrMalformedCreationsFailAndCanBeSentAgain)
{
    auto bloc = make();
    bloc->add(zeph::CreateAreaChangeModelId{"m-game"});
    bloc->add(zeph::CreateAreaNameChanged{"域"});
    for (const Json &data : {Json(nullptr), Json::array({1}), Json{{"area", 5}}}) {
        const bool refused = data.is_null();
        m_service.route(QStringLiteral("POST"), QStringLiteral("/v1/area/createAreaByModel"), [data, refused](const RecordedRequest &) {
            return Reply::json(fake_service::envelope(data, !refused, refused ? QStringLiteral("名称不可用") : QString()));
        });
        const qsizetype before = requestsTo("/createAreaByModel").size();
        bloc->add(zeph::CreateAreaSubmitCreateArea{});
        ASSERT_TRUE(test_support::waitFor([&] { return bloc->state().createStatus == CreateStatus::failed; })) << data.dump();
        EXPECT_EQ(requestsTo("/createAreaByModel").size(), before + 1);
        EXPECT_EQ(bloc->state().areaName, "域");
        bloc->add(zeph::CreateAreaNameChanged{"域2"});
        bloc->add(zeph::CreateAreaNameChanged{"域"});
        settle(*bloc);
    }
    EXPECT_TRUE(requestsTo("/area/v1/avatar").isEmpty()) << "no picture: no avatar request";
    fake_service::installFirstRunRoutes(m_service);
    bloc->add(zeph::CreateAreaSubmitCreateArea{});
    ASSERT_TRUE(test_support::waitFor([&] { return bloc->state().createStatus == CreateStatus::succeeded; }));
    EXPECT_TRUE(requestsTo("/area/v1/avatar").isEmpty());
}

TEST_F(CreateAreaBlocTest, UploadsSetPreviewAndPathTogetherTheLastFinishedWinning)
{
    auto bloc = make();
    bloc->add(zeph::CreateAreaAvatar{{QSizeF(), 1, QSizeF(326, 326), QStringLiteral("slow")}});
    bloc->add(zeph::CreateAreaAvatar{{QSizeF(), 1, QSizeF(326, 326), QStringLiteral("quick")}});
    ASSERT_TRUE(test_support::waitFor([&] { return bloc->state().path == "uploaded/quick"; }));
    ASSERT_TRUE(test_support::waitFor([&] { return bloc->state().path == "uploaded/slow"; }));
    EXPECT_EQ(bloc->state().localPath, m_dir.filePath("crop-1.webp")) << "each upload its own file, preview with its path";
    EXPECT_GT(bloc->state().timestamp, 1'600'000'000'000'000);
    EXPECT_EQ(m_toasts.count(QStringLiteral("success 头像已上传")), 2);

    const zeph::CreateAreaState before = bloc->state();
    bloc->add(zeph::CreateAreaSubmitCreateArea{}); // no template: nothing sent
    bloc->add(zeph::CreateAreaAvatar{{QSizeF(), 1, QSizeF(326, 326), QStringLiteral("none")}});
    bloc->add(zeph::CreateAreaAvatar{{QSizeF(), 1, QSizeF(326, 326), QStringLiteral("throw")}});
    settle(*bloc);
    EXPECT_EQ(bloc->state(), before) << "a failed upload changes nothing, the status included";
    EXPECT_EQ(m_toasts.count(QStringLiteral("success 头像已上传")), 2);
    EXPECT_EQ(m_reports.size(), 1) << "the thrown upload is reported";
}

TEST_F(CreateAreaBlocTest, ChoosingATemplateAgainPublishesOnlyOnChange)
{
    auto bloc = make();
    int states = 0;
    QObject::connect(bloc.get(), &CreateAreaBloc::stateChanged, &m_context, [&] { ++states; });
    for (const char *id : {"m1", "", "m1", "m1"}) {
        bloc->add(zeph::CreateAreaChangeModelId{id});
    }
    EXPECT_EQ(states, 3);
}

} // namespace
