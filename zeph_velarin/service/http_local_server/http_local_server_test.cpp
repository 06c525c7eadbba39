#include "service/http_local_server/http_local_server.h"

#include "error_reporting/error_reporter.h"
#include "etc/error/error_service.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace zeph {
namespace {

using test_support::waitFor;
using namespace std::chrono_literals;

const QString kPageOrigin = QStringLiteral("https://wendro.invalid");
const QString kTestServiceUrl = QStringLiteral("http://127.0.0.1:5555/api");

struct Report {
    QString text;
    QString hint;
};

class RecordingReporter final : public error_reporting::ErrorReporter {
public:
    explicit RecordingReporter(std::shared_ptr<QList<Report>> reports)
        : m_reports(std::move(reports))
    {
    }
    void captureFailure(const error_reporting::FailureInfo &failure, const QString &hint, const QString &) override
    {
        m_reports->append(Report{failure.text, hint});
    }
    void setUser(std::optional<error_reporting::ReportUser>) override {}
    [[nodiscard]] std::optional<error_reporting::ReportUser> user() const override { return std::nullopt; }
    void setTag(const QString &, const QString &) override {}

private:
    std::shared_ptr<QList<Report>> m_reports;
};

// The window and sign-in as the server sees them, recording what it asks of them.
struct FakeApplication {
    bool fullScreen = false;
    bool signedIn = false;
    int raised = 0;
    int signInChecks = 0;

    HttpLocalServerHooks hooks()
    {
        HttpLocalServerHooks hooks;
        hooks.isFullScreen = [this] { return fullScreen; };
        hooks.bringWindowToTop = [this] { ++raised; };
        hooks.isSignedIn = [this] {
            ++signInChecks;
            return signedIn;
        };
        hooks.allowedOrigins = HttpLocalServer::allowedOriginsFor({QStringLiteral("wendro.invalid"), QStringLiteral("www.wendro.invalid")},
                                                                  kTestServiceUrl);
        return hooks;
    }
};

struct Reply {
    int status = 0;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

// One raw exchange over loopback: sends the bytes and collects everything until the server
// closes the connection.
class Client {
public:
    Client(quint16 port, const QByteArray &bytes)
        : m_state(std::make_shared<State>())
    {
        auto state = m_state;
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this, state] { state->received += m_socket.readAll(); });
        QObject::connect(&m_socket, &QTcpSocket::disconnected, [state] { state->closed = true; });
        QObject::connect(&m_socket, &QTcpSocket::errorOccurred, [state](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::ConnectionRefusedError) {
                state->refused = true;
            }
        });
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        m_socket.write(bytes);
    }

    [[nodiscard]] bool closed() const { return m_state->closed; }
    [[nodiscard]] bool refused() const { return m_state->refused; }
    [[nodiscard]] bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    void send(const QByteArray &bytes) { m_socket.write(bytes); }

    [[nodiscard]] Reply reply() const
    {
        Reply reply;
        const QByteArray &raw = m_state->received;
        const qsizetype headEnd = raw.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            return reply;
        }
        const QList<QByteArray> lines = raw.left(headEnd).split('\n');
        reply.status = lines.value(0).split(' ').value(1).toInt();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            reply.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
        }
        reply.body = raw.mid(headEnd + 4);
        return reply;
    }

    // Waits for the server to answer and close.
    [[nodiscard]] Reply finish(std::chrono::milliseconds deadline = 10s)
    {
        EXPECT_TRUE(waitFor([this] { return closed(); }, deadline)) << "the server did not close the connection";
        return reply();
    }

private:
    struct State {
        QByteArray received;
        bool closed = false;
        bool refused = false;
    };
    QTcpSocket m_socket;
    std::shared_ptr<State> m_state;
};

QByteArray requestBytes(const QByteArray &method, const QByteArray &path, quint16 port, const QString &origin = kPageOrigin,
                        const QByteArray &body = {}, QByteArray host = {})
{
    if (host.isEmpty()) {
        host = "127.0.0.1:" + QByteArray::number(port);
    }
    QByteArray bytes = method + ' ' + path + " HTTP/1.1\r\nHost: " + host + "\r\n";
    if (!origin.isEmpty()) {
        bytes += "Origin: " + origin.toUtf8() + "\r\n";
    }
    if (!body.isEmpty()) {
        bytes += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    }
    return bytes + "\r\n" + body;
}

class HttpLocalServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ErrorService::resetForTest(std::make_unique<RecordingReporter>(m_reports));
        m_server.setHooks(m_app.hooks());
        ASSERT_TRUE(test_support::runTask(m_server.initServer()));
        m_port = m_server.port();
        ASSERT_NE(m_port, 0);
    }
    void TearDown() override
    {
        m_server.close();
        ErrorService::resetForTest();
    }

    Reply exchange(const QByteArray &method, const QByteArray &path, const QString &origin = kPageOrigin, const QByteArray &body = {})
    {
        Client client(m_port, requestBytes(method, path, m_port, origin, body));
        return client.finish();
    }

    Reply postCode(const QByteArray &body) { return exchange("POST", "/invite/message_to_client", kPageOrigin, body); }

    timing::ScopedTimeScale m_scale{0.2};
    std::shared_ptr<QList<Report>> m_reports = std::make_shared<QList<Report>>();
    FakeApplication m_app;
    HttpLocalServer m_server{{0}};
    quint16 m_port = 0;
};

TEST_F(HttpLocalServerTest, AnswersEachRequestAsThePagesExpect)
{
    struct Case {
        QByteArray method;
        QByteArray path;
        QString origin;
        int status;
        QByteArray body;
        int raises;
        bool cors;
    };
    const QString testService = QStringLiteral("http://127.0.0.1:5555");
    const Case cases[] = {
        {"GET", "/", kPageOrigin, 200, R"({"status":"working"})", 1, true},
        {"POST", "/", QStringLiteral("https://www.wendro.invalid"), 200, R"({"status":"working"})", 1, true},
        {"OPTIONS", "/?from=page", testService, 200, R"({"status":"working"})", 1, true},
        {"GET", "/", {}, 200, R"({"status":"working"})", 1, false}, // a local tool without a page
        {"GET", "/elsewhere", kPageOrigin, 404, "Not Found", 0, true},
        {"PUT", "/elsewhere", kPageOrigin, 405, "Unsupported request: PUT.", 0, true},
        {"DELETE", "/invite/message_to_client", kPageOrigin, 405, "Unsupported request: DELETE.", 0, true},
        {"OPTIONS", "/invite/message_to_client", kPageOrigin, 200, "", 0, true},
        {"POST", "/elsewhere", kPageOrigin, 400, "path error", 0, true},
        {"GET", "/", QStringLiteral("https://evil.example"), 403, "Forbidden", 0, false},
        {"GET", "/", QStringLiteral("http://wendro.invalid"), 403, "Forbidden", 0, false},
        {"GET", "/", QStringLiteral("null"), 403, "Forbidden", 0, false},
        {"POST", "/invite/message_to_client", {}, 403, "Forbidden", 0, false},
    };
    for (const Case &testCase : cases) {
        const QString name = QString::fromUtf8(testCase.method + ' ' + testCase.path) + QStringLiteral(" from ") + testCase.origin;
        const int raisedBefore = m_app.raised;
        const Reply reply = exchange(testCase.method, testCase.path, testCase.origin);
        EXPECT_EQ(reply.status, testCase.status) << name.toStdString();
        EXPECT_EQ(reply.body, testCase.body) << name.toStdString();
        EXPECT_EQ(m_app.raised - raisedBefore, testCase.raises) << name.toStdString();
        EXPECT_EQ(reply.headers.value("connection"), "close") << name.toStdString();
        if (testCase.cors) {
            EXPECT_EQ(reply.headers.value("access-control-allow-origin"), testCase.origin.toUtf8()) << name.toStdString();
            EXPECT_EQ(reply.headers.value("vary"), "Origin") << name.toStdString();
            EXPECT_EQ(reply.headers.value("access-control-allow-methods"), "POST, GET, DELETE, PUT, OPTIONS") << name.toStdString();
            EXPECT_EQ(reply.headers.value("access-control-allow-headers"), "Origin, X-Requested-With, Content-Type, Accept")
                << name.toStdString();
        } else {
            EXPECT_FALSE(reply.headers.contains("access-control-allow-origin")) << name.toStdString();
        }
        if (testCase.status == 200 && !testCase.body.isEmpty()) {
            EXPECT_EQ(reply.headers.value("content-type"), "text/html; charset=utf-8") << name.toStdString();
        }
    }
}

TEST_F(HttpLocalServerTest, RefusesHostNamesOtherThanTheLoopbackNamesOfItsPort)
{
    const QByteArray port = QByteArray::number(m_port);
    const QByteArray hosts[] = {"localhost:" + port, "LOCALHOST:" + port, "evil.example:" + port, "127.0.0.1", "127.0.0.1:1", "", "[::1]:" + port};
    const int expected[] = {200, 200, 403, 403, 403, 403, 403};
    for (int i = 0; i < 7; ++i) {
        QByteArray bytes = requestBytes("GET", "/", m_port, kPageOrigin, {}, hosts[i]);
        if (hosts[i].isEmpty()) {
            bytes.replace("Host: 127.0.0.1:" + port + "\r\n", "");
        }
        Client client(m_port, bytes);
        EXPECT_EQ(client.finish().status, expected[i]) << hosts[i].toStdString();
    }
    EXPECT_EQ(m_app.raised, 2);
}

TEST_F(HttpLocalServerTest, HandsInviteCodesToTheStreamOnlyWhileSignedInAndListenedTo)
{
    QStringList codes;
    QObject receiver;
    QObject::connect(&m_server, &HttpLocalServer::inviteCodeReceived, &receiver, [&codes](const QString &code) { codes.append(code); });

    Reply reply = postCode(R"({"code":"abc123"})");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, R"({"status":"logout"})");
    EXPECT_EQ(reply.headers.value("content-type"), "application/json; charset=utf-8");
    EXPECT_TRUE(m_server.lastReplyWasLogout());
    EXPECT_TRUE(codes.isEmpty());

    m_app.signedIn = true;
    // Codes that cannot be delivered leave the pending wait as it was.
    for (const QByteArray &body : {QByteArray(R"({"code":""})"), QByteArray("{}"), QByteArray(R"({"code":null,"x":1})")}) {
        reply = postCode(body);
        EXPECT_EQ(reply.body, R"({"status":"failed"})") << body.toStdString();
        EXPECT_TRUE(m_server.lastReplyWasLogout()) << body.toStdString();
    }
    EXPECT_TRUE(codes.isEmpty());

    // After a "logout" answer the next code waits; other requests are served meanwhile.
    const timing::ScopedTimeScale longerWait(0.5);
    QElapsedTimer clock;
    clock.start();
    Client waiting(m_port, requestBytes("POST", "/invite/message_to_client", m_port, kPageOrigin, R"({"code":"abc123"})"));
    Client meanwhile(m_port, requestBytes("GET", "/", m_port));
    EXPECT_EQ(meanwhile.finish().status, 200);
    EXPECT_FALSE(waiting.closed());
    EXPECT_TRUE(codes.isEmpty());
    reply = waiting.finish();
    // Qt's coarse timers may fire up to 5 % early.
    EXPECT_GE(clock.elapsed(), timing::scaled(3s).count() * 9 / 10);
    EXPECT_EQ(reply.body, R"({"status":"success"})");
    EXPECT_EQ(codes, QStringList{QStringLiteral("abc123")});
    EXPECT_FALSE(m_server.lastReplyWasLogout());

    // Delivered, the next code goes through at once: with the wait stretched to hours, an answer
    // within the reply's deadline shows it did not wait.
    {
        const timing::ScopedTimeScale hours(2000);
        reply = postCode(R"({"code":"def456"})");
    }
    EXPECT_EQ(reply.body, R"({"status":"success"})");
    EXPECT_EQ(codes, (QStringList{QStringLiteral("abc123"), QStringLiteral("def456")}));
}

TEST_F(HttpLocalServerTest, ACodeWaitingWhenTheStreamEndsIsAnsweredFailed)
{
    QStringList codes;
    QObject receiver;
    QObject::connect(&m_server, &HttpLocalServer::inviteCodeReceived, &receiver, [&codes](const QString &code) { codes.append(code); });
    ASSERT_EQ(postCode(R"({"code":"abc123"})").body, R"({"status":"logout"})");
    m_app.signedIn = true;

    Client waiting(m_port, requestBytes("POST", "/invite/message_to_client", m_port, kPageOrigin, R"({"code":"abc123"})"));
    const int checks = m_app.signInChecks;
    ASSERT_TRUE(waitFor([&] { return m_app.signInChecks > checks; })) << "the request did not reach the server";
    ASSERT_FALSE(waiting.closed());
    m_server.close();
    const Reply reply = waiting.finish();
    EXPECT_EQ(reply.body, R"({"status":"failed"})");
    EXPECT_TRUE(codes.isEmpty());
    EXPECT_TRUE(m_server.lastReplyWasLogout());
}

TEST_F(HttpLocalServerTest, ACodeWithoutListenerFailsAndKeepsThePendingWait)
{
    Reply reply = postCode(R"({"code":"abc123"})");
    ASSERT_EQ(reply.body, R"({"status":"logout"})");
    m_app.signedIn = true;
    reply = postCode(R"({"code":"abc123"})");
    EXPECT_EQ(reply.body, R"({"status":"failed"})");
    EXPECT_TRUE(m_server.lastReplyWasLogout());
    EXPECT_FALSE(m_server.hasInviteCodeListener());
}

TEST_F(HttpLocalServerTest, AnswersBodiesThatAreNoInvitationWithBadRequest)
{
    m_app.signedIn = true;
    QObject receiver;
    QObject::connect(&m_server, &HttpLocalServer::inviteCodeReceived, &receiver, [](const QString &) { ADD_FAILURE() << "delivered"; });
    const QByteArray bodies[] = {"not json", R"({"code":5})", R"(["abc"])", R"({"code":{"a":1}})", "{\"code\":\"\xff\xfe\"}", "\"abc\""};
    for (const QByteArray &body : bodies) {
        const Reply reply = postCode(body);
        EXPECT_EQ(reply.status, 400) << body.toStdString();
        EXPECT_TRUE(reply.body.startsWith("Bad request: ")) << reply.body.toStdString();
    }
}

TEST_F(HttpLocalServerTest, WhileFullScreenEveryRequestGets503AndNothingHappens)
{
    m_app.fullScreen = true;
    m_app.signedIn = true;
    QStringList codes;
    QObject receiver;
    QObject::connect(&m_server, &HttpLocalServer::inviteCodeReceived, &receiver, [&codes](const QString &code) { codes.append(code); });
    EXPECT_EQ(exchange("GET", "/").status, 503);
    EXPECT_EQ(postCode(R"({"code":"abc123"})").status, 503);
    EXPECT_EQ(m_app.raised, 0);
    EXPECT_TRUE(codes.isEmpty());
}

TEST_F(HttpLocalServerTest, RefusedAndBrokenRequestsAreAnsweredAndTheServerServesTheNext)
{
    const Reply foreignOrigin = exchange("POST", "/invite/message_to_client", QStringLiteral("https://evil.example"), R"({"code":"a"})");
    EXPECT_EQ(foreignOrigin.status, 403);

    Client bigBody(m_port, requestBytes("POST", "/invite/message_to_client", m_port, kPageOrigin, QByteArray(5 * 1024, 'x')));
    EXPECT_EQ(bigBody.finish().status, 413);

    Client malformed(m_port, "GET /\r\n\r\n");
    EXPECT_EQ(malformed.finish().status, 400);

    // A client that stops in the middle of its request is answered after the guard time.
    Client stalled(m_port, "POST /invite/message_to_client HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port)
                               + "\r\nContent-Length: 20\r\n\r\n{\"code\":");
    EXPECT_EQ(stalled.finish(timing::scaledGuard(5s) + 10s).status, 408);

    EXPECT_EQ(exchange("GET", "/").body, R"({"status":"working"})");
    EXPECT_EQ(m_app.raised, 1);
}

TEST_F(HttpLocalServerTest, ConnectionsBeyondSixteenAreTurnedAway)
{
    // The full request time-out, so that the idle connections outlast the test on a busy machine.
    const timing::ScopedTimeScale fullTimes(1.0);
    ASSERT_TRUE(test_support::runTask(m_server.initServer()));
    m_port = m_server.port();
    std::vector<std::unique_ptr<Client>> idle;
    for (int i = 0; i < 16; ++i) {
        idle.push_back(std::make_unique<Client>(m_port, "GET / HT"));
    }
    ASSERT_TRUE(waitFor([&] {
        return std::all_of(idle.begin(), idle.end(), [](const auto &client) { return client->connected(); });
    }));
    test_support::processEventsFor(50ms);
    Client extra(m_port, requestBytes("GET", "/", m_port));
    EXPECT_EQ(extra.finish().status, 503);
    EXPECT_EQ(m_app.raised, 0);

    idle.front()->send("TP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port) + "\r\nOrigin: https://wendro.invalid\r\n\r\n");
    EXPECT_EQ(idle.front()->finish().status, 200);
    Client next(m_port, requestBytes("GET", "/", m_port));
    EXPECT_EQ(next.finish().status, 200);
}

TEST_F(HttpLocalServerTest, CloseEndsTheStreamAndStopsListening)
{
    bool ended = false;
    QObject receiver;
    QObject::connect(&m_server, &HttpLocalServer::inviteCodeReceived, &receiver, [](const QString &) {});
    QObject::connect(&m_server, &HttpLocalServer::inviteCodeStreamEnded, &receiver, [&ended] { ended = true; });
    ASSERT_TRUE(m_server.hasInviteCodeListener());
    m_server.close();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(m_server.hasInviteCodeListener());
    EXPECT_EQ(m_server.port(), 0);
    Client late(m_port, requestBytes("GET", "/", m_port));
    EXPECT_TRUE(waitFor([&] { return late.refused() || late.closed(); }));
    EXPECT_TRUE(late.refused());
}

// The ports of the product are fixed; here ephemeral ones stand in for them.
TEST(HttpLocalServerPorts, ListensOnTheThirdPortWhenTheFirstTwoAreTakenAndReportsBoth)
{
    auto reports = std::make_shared<QList<Report>>();
    ErrorService::resetForTest(std::make_unique<RecordingReporter>(reports));
    QTcpServer first;
    QTcpServer second;
    ASSERT_TRUE(first.listen(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(second.listen(QHostAddress::LocalHost, 0));
    quint16 third = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        third = probe.serverPort();
    }

    HttpLocalServer server({first.serverPort(), second.serverPort(), third});
    EXPECT_TRUE(test_support::runTask(server.initServer()));
    EXPECT_EQ(server.port(), third);
    ASSERT_EQ(reports->size(), 2);
    EXPECT_TRUE((*reports)[0].text.startsWith(QStringLiteral("Failed to bind port %1: ").arg(first.serverPort())));
    EXPECT_TRUE((*reports)[1].text.startsWith(QStringLiteral("Failed to bind port %1: ").arg(second.serverPort())));
    server.close();
    ErrorService::resetForTest();
}

TEST(HttpLocalServerPorts, NoFreePortLeavesItWithoutAServerAndReportsTheList)
{
    auto reports = std::make_shared<QList<Report>>();
    ErrorService::resetForTest(std::make_unique<RecordingReporter>(reports));
    QTcpServer first;
    QTcpServer second;
    ASSERT_TRUE(first.listen(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(second.listen(QHostAddress::LocalHost, 0));

    HttpLocalServer server({first.serverPort(), second.serverPort()});
    bool ended = false;
    QObject::connect(&server, &HttpLocalServer::inviteCodeStreamEnded, &server, [&ended] { ended = true; });
    EXPECT_FALSE(test_support::runTask(server.initServer()));
    EXPECT_TRUE(ended) << "the stream is renewed whether or not a port was bound";
    EXPECT_EQ(server.port(), 0);
    ASSERT_EQ(reports->size(), 3);
    EXPECT_EQ(reports->last().text, QStringLiteral("Failed to start the server on any of the provided ports"));
    EXPECT_EQ(reports->last().hint, QStringLiteral("[%1, %2]").arg(first.serverPort()).arg(second.serverPort()));
    ErrorService::resetForTest();
}

TEST(HttpLocalServerOrigins, AreTheSecureOriginsOfTheWebDomainsAndTheTestServiceWhenLocal)
{
    EXPECT_EQ(HttpLocalServer::allowedOriginsFor({QStringLiteral("Wendro.invalid"), QStringLiteral(" "), QStringLiteral("www.wendro.invalid")}),
              (QStringList{QStringLiteral("https://wendro.invalid"), QStringLiteral("https://www.wendro.invalid")}));
    EXPECT_EQ(HttpLocalServer::allowedOriginsFor({}, QStringLiteral("http://127.0.0.1:5555/api/v1")),
              QStringList{QStringLiteral("http://127.0.0.1:5555")});
    EXPECT_EQ(HttpLocalServer::allowedOriginsFor({}, QStringLiteral("https://Local.example:443/")),
              QStringList{QStringLiteral("https://local.example")});
    EXPECT_TRUE(HttpLocalServer::allowedOriginsFor({}, QStringLiteral("not a url")).isEmpty());
    EXPECT_TRUE(HttpLocalServer::allowedOriginsFor({}, QStringLiteral("ftp://127.0.0.1:21")).isEmpty());
}

} // namespace
} // namespace zeph
