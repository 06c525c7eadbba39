#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/area_cache/area_owner_operations.h"

#include "constants/text_tools.h"
#include "service/account/auth_data_provider.h"
#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "http_api/api_response.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace zeph;
using fake_service::Json;

class Ticking : public QObject {
    Q_OBJECT
signals:
    void tick();
};

/// A cached area holder with a refresh timer and a subscription, as the real one has.
class FakeAreaBloc final : public CachedAreaBloc {
public:
    FakeAreaBloc(QString areaId, Ticking &source)
        : m_areaId(std::move(areaId))
    {
        timer.start(std::chrono::minutes(1));
        subscription = QObject::connect(&source, &Ticking::tick, [this] {
            if (!closed) {
                ++ticks;
            }
        });
    }
    QString areaId() const override { return m_areaId; }
    void unregisterEvents() override { QObject::disconnect(subscription); }
    void closeTimers() override { timer.stop(); }
    void closeHolder() override { closed = true; }

    QTimer timer;
    QMetaObject::Connection subscription;
    bool closed = false;
    int ticks = 0;

private:
    QString m_areaId;
};

class FakeMembersBloc final : public CachedAreaMembersBloc {
public:
    QString areaId() const override { return "20001"; }
    void closeHolder() override { closed = true; }
    bool closed = false;
};

class AreaBlocCacheTest : public testing::Test {
protected:
    void TearDown() override { AreaBlocCache::instance().resetForTest(); }
    Ticking m_source;
};

TEST_F(AreaBlocCacheTest, CleanStopsEveryHolderEmptiesTheCacheAndKeepsTheAreaOnScreen)
{
    AreaBlocCache &cache = AreaBlocCache::instance();
    auto first = std::make_shared<FakeAreaBloc>("20001", m_source);
    auto second = std::make_shared<FakeAreaBloc>("20002", m_source);
    cache.insert(first);
    int made = 0;
    auto make = [&]() -> AreaBlocCache::AreaBlocPtr {
        ++made;
        return second;
    };
    EXPECT_EQ(cache.obtain("20002", make), second);
    EXPECT_EQ(cache.obtain("20002", make), second);
    EXPECT_EQ(made, 1) << "made once per area";
    EXPECT_EQ(cache.obtain("20003", [] { return AreaBlocCache::AreaBlocPtr(); }), nullptr);
    EXPECT_EQ(cache.size(), 2);
    cache.setCurrentAreaBloc(first);
    auto members = std::make_shared<FakeMembersBloc>();
    cache.setAreaMembersBloc(members);

    Q_EMIT m_source.tick();
    cache.cleanAreaBlocCache();
    Q_EMIT m_source.tick();

    for (const auto &bloc : {first, second}) {
        EXPECT_FALSE(bloc->timer.isActive()) << bloc->areaId().toStdString();
        EXPECT_FALSE(bloc->subscription) << bloc->areaId().toStdString();
        EXPECT_TRUE(bloc->closed);
        EXPECT_EQ(bloc->ticks, 1);
    }
    EXPECT_EQ(cache.size(), 0);
    EXPECT_EQ(cache.find("20001"), nullptr);
    EXPECT_TRUE(members->closed);
    EXPECT_EQ(cache.areaMembersBloc(), nullptr);
    EXPECT_EQ(cache.currentAreaBloc(), first) << "the area on screen stays valid";

    cache.cleanAreaBlocCache(); // nothing left: harmless
    EXPECT_EQ(cache.size(), 0);
}

TEST(AreaOwnerOperations, AnswerTextIsTheWaitTextOnlyForANonZeroIntegerEndTime)
{
    struct Case {
        const char *name;
        std::optional<Json> data;
        QString expected;
    };
    const qint64 end = 1'700'000'000'000;
    const Case cases[] = {
        {"end time", Json{{"endTime", end}}, IntTool::waitAfterEndTime(end)},
        {"zero end time", Json{{"endTime", 0}}, "验证码错误"},
        {"no end time", Json::object(), "验证码错误"},
        {"no data", std::nullopt, "验证码错误"},
        {"text end time", Json{{"endTime", "1700000000000"}}, "验证码错误"},
        {"not an object", Json::array({1}), "验证码错误"},
    };
    for (const auto &c : cases) {
        http_api::ApiResponse response;
        response.data = c.data;
        response.message = "验证码错误";
        EXPECT_EQ(AreaOwnerOperations::answerMessage(response), c.expected) << c.name;
    }
    EXPECT_TRUE(IntTool::waitAfterEndTime(end).startsWith("请于"));
    EXPECT_TRUE(IntTool::waitAfterEndTime(end).endsWith("后再来尝试"));
}

class AreaOwnerOperationsTest : public testing::Test {
protected:
    void SetUp() override
    {
        fake_service::installDefaultRoutes(m_service);
        ASSERT_TRUE(m_service.listen());
        http_api::ApiBase::setApiBaseUrl(m_service.httpUrl().toString(QUrl::StripTrailingSlash));
        AuthDataProvider::instance().setup("10001", "sig-10001");
    }
    void TearDown() override
    {
        AuthDataProvider::instance().clear();
        http_api::ApiBase::resetForTest();
    }
    QString lockWaitText(const std::string &phone)
    {
        return IntTool::waitAfterEndTime(m_service.data()["ownerSmsTries"][phone]["lockedUntil"].get<qint64>());
    }

    timing::ScopedTimeScale m_scale{0.01};
    fake_service::FakeService m_service;
};

TEST_F(AreaOwnerOperationsTest, TransferGivesTheServersMessageThenTheWaitTextThenSuccess)
{
    const AreaOwnerOperations operations(AuthDataProvider::instance(), "20001");
    auto transfer = [&](const QString &code) {
        return test_support::runTask(operations.onAreaOwnerTransfer({"13800000001", code, "10002"}));
    };
    EXPECT_EQ(transfer("000000"), (AreaTransferRet{false, "验证码错误"}));
    EXPECT_EQ(transfer("000000"), (AreaTransferRet{false, "验证码错误"}));
    const AreaTransferRet locked = transfer("000000");
    EXPECT_EQ(locked, (AreaTransferRet{false, lockWaitText("13800000001")}));
    EXPECT_EQ(transfer("123456"), locked) << "still locked for a right code";

    const auto request = m_service.lastRequest("/client/v1/area/v1/transfer");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "POST");
    EXPECT_EQ(request->json().dump(), R"({"area":"20001","target":"10002","phone":"13800000001","code":"123456"})");

    m_service.data()["ownerSmsTries"].erase("13800000001");
    EXPECT_EQ(transfer("123456"), (AreaTransferRet{true, "转让成功"}));
    EXPECT_EQ(m_service.data()["areas"]["20001"]["owner"], "10002");
}

TEST_F(AreaOwnerOperationsTest, DeleteGivesSuccessOrTheServersMessage)
{
    const AreaOwnerOperations operations(AuthDataProvider::instance(), "20001");
    auto remove = [&](const QString &code) {
        return test_support::runTask(operations.onAreaDeleting({"13800000001", code}));
    };
    EXPECT_EQ(remove("999999"), (AreaDeletingRet{false, "验证码错误"}));
    const auto request = m_service.lastRequest("/client/v1/area/v1/delete");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "DELETE");
    EXPECT_EQ(request->query.queryItemValue("area"), "20001");
    EXPECT_EQ(request->query.queryItemValue("phone"), "13800000001");
    EXPECT_EQ(request->query.queryItemValue("code"), "999999");

    AuthDataProvider::instance().setup("10002", "sig-10002");
    EXPECT_EQ(remove("123456"), (AreaDeletingRet{false, "只有域主可以删除域"}));
    AuthDataProvider::instance().setup("10001", "sig-10001");
    EXPECT_EQ(remove("123456"), (AreaDeletingRet{true, "删除成功"}));
    EXPECT_FALSE(m_service.data()["areas"].contains("20001"));

    http_api::ApiBase::setApiBaseUrl("http://127.0.0.1:1");
    const AreaDeletingRet unreachable = remove("123456");
    EXPECT_FALSE(unreachable.success) << "an unreachable server is a refusal, not an exception";
}

} // namespace

#include "area_bloc_cache_test.moc"
