#include "http_api/api_base.h"

#include "dispatcher/dispatcher.h"
#include "fake_service/fake_service.h"
#include "http_api/api_header.h"
#include "http_api/redaction.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using fake_service::FakeService;
using fake_service::RecordedRequest;
using fake_service::Reply;
using http_api::ApiBase;
using http_api::ApiErrorEvent;
using http_api::ApiResponse;
using http_api::ApiResponseError;
using http_api::DataKind;
using http_api::Json;

class TestApi final : public ApiBase {
public:
    explicit TestApi(QString base) : m_base(std::move(base)) {}
    QString serverUrl() const override { return m_base + QStringLiteral("/client/v1"); }
    QString loggerName() const override { return QStringLiteral("api.client"); }

    QCoro::Task<ApiResponse> get(QString path, Json query, int retryCount = 3, http_api::ProcessOptions options = {})
    {
        return call({.method = QStringLiteral("GET"), .path = path, .query = std::move(query), .kind = DataKind::any,
                     .uid = QStringLiteral("7"), .signature = QStringLiteral("secret-sig"), .options = options,
                     .retryCount = retryCount});
    }
    QCoro::Task<ApiResponse> post(QString path, Json body, bool oneOff = false)
    {
        return call({.method = QStringLiteral("POST"), .path = path, .body = std::move(body), .kind = DataKind::any,
                     .disabledKeepAlive = oneOff});
    }

private:
    QString m_base;
};

struct Recorded {
    std::vector<ApiErrorEvent> events;
    std::vector<std::pair<QString, bool>> toasts;
    int responseErrors = 0;
    int errorMessages = 0;
};

class ApiBaseTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.listen());
        if (GetParam()) {
            test_support::runTask(dispatcher::Dispatcher::init());
        }
        ApiBase::init();
        QObject::connect(ApiBase::apiErrorEventStream(), &http_api::ApiErrorBroadcast::errorEvent, &context,
                         [this](const ApiErrorEvent &event) { recorded->events.push_back(event); });
        auto r = recorded;
        ApiBase::setHooks({
            .onResponseError = [r](const auto &, const QString &, const QString &) { ++r->responseErrors; },
            .onLogHttpResponse = {},
            .onApiResponseToast = [r](const QString &message, bool status) { r->toasts.emplace_back(message, status); },
            .onErrorMessage = [r](const auto &, const auto &) { ++r->errorMessages; },
        });
    }
    void TearDown() override
    {
        ApiBase::resetForTest();
        http_api::AppHttpClient::setKeepAliveDisabled(false);
        dispatcher::Dispatcher::resetForTest();
    }
    TestApi api() const { return TestApi(service.httpUrl().toString(QUrl::StripTrailingSlash)); }
    void answerSequence(const QString &path, QList<Reply> replies)
    {
        auto queue = std::make_shared<QList<Reply>>(std::move(replies));
        service.route(QStringLiteral("*"), path, [queue](const RecordedRequest &) {
            return queue->size() > 1 ? queue->takeFirst() : queue->first();
        });
    }

    FakeService service;
    QObject context;
    std::shared_ptr<Recorded> recorded = std::make_shared<Recorded>();
};

TEST_P(ApiBaseTest, sendsTheHeaderFamilyInOrderAndPercentEncodesEveryQueryValue)
{
    service.route(QStringLiteral("GET"), QStringLiteral("/client/v1/q"),
                  [](const RecordedRequest &) { return Reply::json(Json{{"status", true}}); });
    Json query = ApiBase::params({{"name", "a b+c&d=é/?"}, {"gone", nullptr}, {"n", 5}, {"flag", false},
                                  {"list", Json::array({"a", "b"})}});
    const auto response = test_support::runTask(api().get(QStringLiteral("/q"), query));
    EXPECT_TRUE(response.status);
    const auto request = service.lastRequest(QStringLiteral("/client/v1/q"));
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), QStringLiteral("a b+c&d=é/?"));
    EXPECT_FALSE(request->query.hasQueryItem(QStringLiteral("gone")));
    EXPECT_EQ(request->query.queryItemValue(QStringLiteral("n")), QStringLiteral("5"));
    EXPECT_EQ(request->query.queryItemValue(QStringLiteral("flag")), QStringLiteral("false"));
    EXPECT_EQ(request->query.queryItemValue(QStringLiteral("list"), QUrl::FullyDecoded), QStringLiteral("[a, b]"));

    const auto expected = http_api::ApiHeader::build(QStringLiteral("secret-sig"), QStringLiteral("7"));
    QList<QByteArray> sent;
    for (const auto &header : request->headers) {
        const QByteArray lower = header.first.toLower();
        if (lower.startsWith("zeph_") || lower.startsWith("wendro-") || lower == "connection" || lower == "accept"
            || lower == "content-type") {
            sent.append(header.first.toLower());
        }
    }
    QList<QByteArray> wanted;
    for (const auto &header : expected) {
        wanted.append(header.first.toUtf8().toLower());
    }
    EXPECT_EQ(sent, wanted);
    EXPECT_EQ(request->header("zeph_signature"), "secret-sig");
    EXPECT_EQ(request->header("Content-Type"), "application/json;charset=utf-8");
}

TEST_P(ApiBaseTest, repeats502ThreeTimesThenGivesServerErrorAndOneEvent)
{
    const timing::ScopedTimeScale scale(0.01);
    answerSequence(QStringLiteral("/client/v1/busy"), {Reply::withStatus(502)});
    QElapsedTimer clock;
    clock.start();
    const auto response = test_support::runTask(api().get(QStringLiteral("/busy"), Json::object()));
    EXPECT_GE(clock.elapsed(), test_support::coarseTimerFloor(3 * timing::scaled(ApiBase::kRetryInterval)));
    EXPECT_EQ(service.requests().size(), 4);
    EXPECT_EQ(response.error, ApiResponseError::serverError);
    EXPECT_FALSE(response.status);
    ASSERT_TRUE(test_support::waitFor([&] { return !recorded->events.empty(); }));
    ASSERT_TRUE(test_support::flushPosted()); // events are queued: a second one would be in already
    ASSERT_EQ(recorded->events.size(), 1u);
    EXPECT_EQ(recorded->events[0].error, ApiResponseError::serverError);
    EXPECT_EQ(recorded->events[0].uid(), QStringLiteral("7"));
    EXPECT_EQ(recorded->events[0].signature(), QStringLiteral("secret-sig"));
}

TEST_P(ApiBaseTest, retryCountLimitsRepeatsAndA502Then200IsNoError)
{
    const timing::ScopedTimeScale scale(0.01);
    answerSequence(QStringLiteral("/client/v1/once"), {Reply::withStatus(502)});
    (void)test_support::runTask(api().get(QStringLiteral("/once"), Json::object(), 0));
    EXPECT_EQ(service.requests().size(), 1);

    service.clearRequests();
    answerSequence(QStringLiteral("/client/v1/heal"),
                   {Reply::withStatus(502), Reply::json(Json{{"status", true}, {"data", 1}})});
    const auto healed = test_support::runTask(api().get(QStringLiteral("/heal"), Json::object()));
    EXPECT_EQ(service.requests().size(), 2);
    EXPECT_TRUE(healed.status);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(recorded->events.size(), 1u); // only the 502 of the first call
}

TEST_P(ApiBaseTest, otherStatusesAreNeverRepeatedAndMapToTheirKinds)
{
    const struct {
        int status;
        std::optional<ApiResponseError> error;
        ApiResponseError event;
    } cases[] = {
        {400, ApiResponseError::parameterNotCorrect, ApiResponseError::parameterNotCorrect},
        {401, ApiResponseError::cSignNotCorrect, ApiResponseError::cSignNotCorrect},
        {403, ApiResponseError::headerIsMissing, ApiResponseError::headerIsMissing},
        {404, std::nullopt, ApiResponseError::unknown},
        {405, ApiResponseError::requestMethodNotCorrect, ApiResponseError::requestMethodNotCorrect},
        {428, ApiResponseError::signatureOutdated, ApiResponseError::signatureOutdated},
        {500, std::nullopt, ApiResponseError::serverError},
    };
    for (const auto &c : cases) {
        service.clearRequests();
        recorded->events.clear();
        const int status = c.status;
        service.route(QStringLiteral("GET"), QStringLiteral("/client/v1/fail"),
                      [status](const RecordedRequest &) { return Reply::text("{}", status); });
        const auto response = test_support::runTask(api().get(QStringLiteral("/fail"), Json::object()));
        EXPECT_EQ(service.requests().size(), 1) << status;
        EXPECT_EQ(response.error, c.error) << status;
        EXPECT_FALSE(response.status);
        EXPECT_EQ(response.message, QString());
        EXPECT_TRUE(response.requestError());
        EXPECT_FALSE(response.content.has_value());
        ASSERT_TRUE(test_support::waitFor([&] { return !recorded->events.empty(); })) << status;
        EXPECT_EQ(recorded->events[0].error, c.event) << status;
    }
    EXPECT_TRUE(recorded->toasts.empty());
}

TEST_P(ApiBaseTest, envelopeHooksAndToastKinds)
{
    service.route(QStringLiteral("POST"), QStringLiteral("/client/v1/env"), [](const RecordedRequest &request) {
        return Reply::text(request.body);
    });
    const auto ok = test_support::runTask(
        api().post(QStringLiteral("/env"), Json{{"status", true}, {"message", "已保存"}, {"data", {{"k", "v"}}}}));
    EXPECT_TRUE(ok.status);
    EXPECT_EQ((*ok.data)["k"], "v");
    const auto refused =
        test_support::runTask(api().post(QStringLiteral("/env"), Json{{"status", false}, {"message", "不可以"}, {"error", "boom"}}));
    EXPECT_FALSE(refused.status);
    EXPECT_EQ(refused.message, QStringLiteral("不可以"));
    const auto empty = test_support::runTask(api().post(QStringLiteral("/env"), Json::object()));
    EXPECT_FALSE(empty.status);
    EXPECT_FALSE(empty.data.has_value());
    ASSERT_EQ(recorded->toasts.size(), 2u);
    EXPECT_EQ(recorded->toasts[0], std::make_pair(QStringLiteral("已保存"), true));
    EXPECT_EQ(recorded->toasts[1], std::make_pair(QStringLiteral("不可以"), false));
    EXPECT_EQ(recorded->errorMessages, 1);

    EXPECT_THROW(test_support::runTask(api().post(QStringLiteral("/env"), Json{{"code", 7}})), http_api::EnvelopeError);
    EXPECT_EQ(recorded->responseErrors, 1);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(recorded->events.empty());
}

TEST_P(ApiBaseTest, toastDelayReturnsAtOnceAndToastsLater)
{
    const timing::ScopedTimeScale scale(0.01);
    service.route(QStringLiteral("GET"), QStringLiteral("/client/v1/late"), [](const RecordedRequest &) {
        return Reply::json(Json{{"status", true}, {"message", "稍后"}});
    });
    (void)test_support::runTask(api().get(QStringLiteral("/late"), Json::object(), 3, {.toastDelay = 2000ms}));
    EXPECT_TRUE(recorded->toasts.empty());
    EXPECT_TRUE(test_support::waitFor([&] { return recorded->toasts.size() == 1; }, 1s));
}

TEST_P(ApiBaseTest, aHungServerTimesOutAsATransportFailureAndTheNextRequestGoesThrough)
{
    const timing::ScopedTimeScale scale(0.01);
    service.route(QStringLiteral("GET"), QStringLiteral("/client/v1/hang"), [](const RecordedRequest &) {
        Reply reply = Reply::json(Json::object());
        reply.hang = true;
        return reply;
    });
    service.route(QStringLiteral("GET"), QStringLiteral("/client/v1/fine"),
                  [](const RecordedRequest &) { return Reply::json(Json{{"status", true}}); });
    try {
        test_support::runTask(api().get(QStringLiteral("/hang"), Json::object()), 3s);
        FAIL() << "no time-out";
    } catch (const http_api::TransportError &error) {
        EXPECT_EQ(error.kind(), http_api::TransportError::Kind::timeout);
    }
    EXPECT_EQ(http_api::AppHttpClient::runningCount(), 0);
    EXPECT_TRUE(test_support::runTask(api().get(QStringLiteral("/fine"), Json::object())).status);
}

TEST_P(ApiBaseTest, anAnswerNestedTooDeepFailsClearlyInsteadOfCrashing)
{
    // About 120 KB: deep enough to exhaust the stack of any per-level walk.
    const QByteArray deep = "{\"status\":true,\"data\":" + QByteArray(60'000, '[') + QByteArray(60'000, ']') + "}";
    service.route(QStringLiteral("GET"), QStringLiteral("/client/v1/deep"), [deep](const RecordedRequest &) {
        return Reply::text(deep);
    });
    try {
        test_support::runTask(api().get(QStringLiteral("/deep"), Json::object()));
        FAIL() << "a deep answer was accepted";
    } catch (const http_api::EnvelopeError &error) {
        EXPECT_STREQ(error.what(), "envelope nests deeper than 256 levels");
    }
    EXPECT_EQ(recorded->responseErrors, 1);
}

TEST_P(ApiBaseTest, aRefusedConnectionIsRaised)
{
    const TestApi nowhere(QStringLiteral("http://127.0.0.1:1"));
    auto call = const_cast<TestApi &>(nowhere).get(QStringLiteral("/x"), Json::object());
    EXPECT_THROW(test_support::runTask(std::move(call)), http_api::TransportError);
    EXPECT_EQ(http_api::AppHttpClient::runningCount(), 0);
}

TEST_P(ApiBaseTest, oneOffClientsLeaveTheSharedOneAlone)
{
    service.route(QStringLiteral("POST"), QStringLiteral("/client/v1/p"),
                  [](const RecordedRequest &) { return Reply::json(Json{{"status", true}}); });
    const int made = http_api::AppHttpClient::sharedClientsMade();
    http_api::AppHttpClient::setKeepAliveDisabled(true);
    (void)test_support::runTask(api().post(QStringLiteral("/p"), Json::object()));
    http_api::AppHttpClient::setKeepAliveDisabled(false);
    (void)test_support::runTask(api().post(QStringLiteral("/p"), Json::object(), true));
    EXPECT_EQ(http_api::AppHttpClient::sharedClientsMade(), made);
    EXPECT_EQ(service.requests().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(WorkerOnAndOff, ApiBaseTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "worker" : "inline"; });

TEST(RedactionTest, masksSecretsInUrlsHeadersAndBodies)
{
    const QUrl url(QStringLiteral("http://h/client/v1/area/v1/delete?area=9&phone=138&code=123456"));
    EXPECT_EQ(http_api::Redaction::url(url), QStringLiteral("http://h/client/v1/area/v1/delete?area=9&phone=***&code=***"));
    const auto headers = http_api::Redaction::headers(http_api::ApiHeader::build(QStringLiteral("s"), QStringLiteral("1")));
    EXPECT_EQ(http_api::headerValue(headers, QStringLiteral("zeph_signature")), QStringLiteral("***"));
    EXPECT_EQ(http_api::headerValue(headers, QStringLiteral("Wendro-Signature")), QStringLiteral("***"));
    EXPECT_EQ(http_api::headerValue(headers, QStringLiteral("zeph_person")), QStringLiteral("1"));
    using Side = http_api::Redaction::Side;
    // A typed code is secret in what the client sends; in an answer "code" is the result code.
    const QByteArray body = R"({"a":1,"d":{"password":"p","token":"t","smsCode":"s"},"code":"c","playToken":"x"})";
    EXPECT_EQ(http_api::Redaction::body(body, Side::request),
              QByteArray(R"({"a":1,"d":{"password":"***","token":"***","smsCode":"***"},"code":"***","playToken":"***"})"));
    EXPECT_EQ(http_api::Redaction::body(body, Side::answer),
              QByteArray(R"({"a":1,"d":{"password":"***","token":"***","smsCode":"***"},"code":"c","playToken":"***"})"));
    EXPECT_EQ(http_api::Redaction::bodyHint(QByteArray(3000, 'x'), Side::answer).size(), 1024);
    // The share channel's token answer.
    EXPECT_EQ(http_api::Redaction::body(R"({"data":{"signPid":"tok","sign":"s","pid":7}})", Side::answer),
              QByteArray(R"({"data":{"signPid":"***","sign":"***","pid":7}})"));
    // A transfer's body names the owner's phone and code; nothing of them is shown.
    const QByteArray transfer = R"({"area":"9","target":"2","phone":"13800000001","code":"123456"})";
    EXPECT_EQ(http_api::Redaction::body(transfer, Side::request),
              QByteArray(R"({"area":"9","target":"2","phone":"***","code":"***"})"));
    // The captcha's pass travels with an SMS request.
    EXPECT_EQ(http_api::Redaction::body(R"({"mobile":"1","ticket":"t","randStr":"r"})", Side::request),
              QByteArray(R"({"mobile":"1","ticket":"***","randStr":"***"})"));
    // Too deep to walk for secrets: withheld rather than shown unmasked.
    const QByteArray deep = R"({"password":"p","d":)" + QByteArray(60'000, '[') + QByteArray(60'000, ']') + "}";
    for (const Side side : {Side::request, Side::answer}) {
        EXPECT_FALSE(http_api::Redaction::body(deep, side).contains("\"p\""));
        EXPECT_EQ(http_api::Redaction::body("plain text", side), QByteArray("plain text"));
    }
}

} // namespace
