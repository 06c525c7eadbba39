#include "service/http_local_server/http_request_reader.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

using Status = HttpRequestReader::Status;

struct ReaderCase {
    const char *name;
    QByteArray input;
    Status status;
};

HttpRequestReader::Limits smallLimits()
{
    HttpRequestReader::Limits limits;
    limits.maxHeadSize = 128;
    limits.maxHeaderCount = 4;
    limits.maxBodySize = 16;
    return limits;
}

TEST(HttpRequestReader, ReadsEachRequestTheSameWhetherBytesArriveAtOnceOrOneByOne)
{
    const ReaderCase cases[] = {
        {"plain get", "GET / HTTP/1.1\r\nHost: 127.0.0.1:1\r\n\r\n", Status::complete},
        {"bare line feeds", "GET / HTTP/1.0\nHost: x\n\n", Status::complete},
        {"empty lines first", "\r\n\r\nGET / HTTP/1.1\r\n\r\n", Status::complete},
        {"body to its length", "POST /p HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", Status::complete},
        {"body at the cap", "POST /p HTTP/1.1\r\nContent-Length: 16\r\n\r\n0123456789abcdef", Status::complete},
        {"head only so far", "GET / HTTP/1.1\r\nHost: x\r\n", Status::incomplete},
        {"body not all there", "POST /p HTTP/1.1\r\nContent-Length: 5\r\n\r\nab", Status::incomplete},
        {"body over the cap", "POST /p HTTP/1.1\r\nContent-Length: 17\r\n\r\n", Status::bodyTooLarge},
        {"huge length", "POST /p HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", Status::bodyTooLarge},
        {"negative length", "POST /p HTTP/1.1\r\nContent-Length: -1\r\n\r\n", Status::malformed},
        {"conflicting lengths", "POST /p HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", Status::malformed},
        {"chunked", "POST /p HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", Status::unsupported},
        {"no version", "GET /\r\n\r\n", Status::malformed},
        {"other protocol", "PRI * HTTP/2.0\r\n\r\n", Status::malformed},
        {"two spaces", "GET  / HTTP/1.1\r\n\r\n", Status::malformed},
        {"folded header", "GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n", Status::malformed},
        {"space before colon", "GET / HTTP/1.1\r\nHost : x\r\n\r\n", Status::malformed},
        {"control in value", QByteArray("GET / HTTP/1.1\r\nA: b") + '\0' + "c\r\n\r\n", Status::malformed},
        {"too many fields", "GET / HTTP/1.1\r\nA: 1\r\nB: 2\r\nC: 3\r\nD: 4\r\nE: 5\r\n\r\n", Status::headTooLarge},
        {"head too long", "GET /" + QByteArray(200, 'a') + " HTTP/1.1\r\n\r\n", Status::headTooLarge},
        {"endless head", "GET / HTTP/1.1\r\nA: " + QByteArray(300, 'a'), Status::headTooLarge},
    };
    for (const auto &testCase : cases) {
        HttpRequestReader whole(smallLimits());
        EXPECT_EQ(whole.feed(testCase.input), testCase.status) << testCase.name;
        HttpRequestReader piecewise(smallLimits());
        for (const char byte : testCase.input) {
            piecewise.feed(QByteArrayView(&byte, 1));
        }
        EXPECT_EQ(piecewise.status(), testCase.status) << testCase.name;
        EXPECT_EQ(piecewise.request().body, whole.request().body) << testCase.name;
        if (testCase.status != Status::incomplete && testCase.status != Status::complete) {
            EXPECT_FALSE(whole.errorText().isEmpty()) << testCase.name;
        }
    }
}

TEST(HttpRequestReader, SplitsTheTargetAndKeepsHeadersInOrder)
{
    HttpRequestReader reader(smallLimits());
    ASSERT_EQ(reader.feed("POST /invite/message_to_client?from=page#top HTTP/1.1\r\n"
                          "Host:  localhost:49266 \r\norigin: https://a.example\r\nContent-Length: 2\r\n\r\n{}trailing"),
              Status::complete);
    const HttpRequest &request = reader.request();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/invite/message_to_client?from=page#top");
    EXPECT_EQ(request.path, "/invite/message_to_client");
    ASSERT_EQ(request.headers.size(), 3);
    EXPECT_EQ(request.headers[0].first, "Host");
    EXPECT_EQ(request.header("HOST"), QByteArray("localhost:49266"));
    EXPECT_EQ(request.header("Origin"), QByteArray("https://a.example"));
    EXPECT_FALSE(request.header("Referer").has_value());
    // Bytes past the declared body belong to no request: one request per connection.
    EXPECT_EQ(request.body, "{}");
    EXPECT_EQ(reader.feed("more"), Status::complete);
    EXPECT_EQ(reader.request().body, "{}");
}

TEST(HttpRequestReader, RefusesAnOversizedBodyFromItsLengthBeforeAnyOfItArrives)
{
    HttpRequestReader reader; // the 4 KB cap of the product
    EXPECT_EQ(reader.feed("POST /invite/message_to_client HTTP/1.1\r\nContent-Length: 4097\r\n\r\n"), Status::bodyTooLarge);
    HttpRequestReader atCap;
    EXPECT_EQ(atCap.feed("POST / HTTP/1.1\r\nContent-Length: 4096\r\n\r\n" + QByteArray(4096, 'x')), Status::complete);
}

} // namespace
} // namespace zeph
