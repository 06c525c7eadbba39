#include "service/http_local_server/http_request_reader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

bool sameRequest(const zeph::HttpRequest &a, const zeph::HttpRequest &b)
{
    return a.method == b.method && a.target == b.target && a.path == b.path && a.headers == b.headers && a.body == b.body;
}

void check(const QByteArray &input)
{
    zeph::HttpRequestReader::Limits limits;
    limits.maxHeadSize = 512;
    limits.maxBodySize = 64;

    zeph::HttpRequestReader whole(limits);
    whole.feed(input);

    // Bytes arriving one by one must read exactly as bytes arriving at once.
    zeph::HttpRequestReader piecewise(limits);
    for (const char byte : input) {
        piecewise.feed(QByteArrayView(&byte, 1));
    }
    if (whole.status() != piecewise.status()) {
        __builtin_trap();
    }
    if (whole.status() == zeph::HttpRequestReader::Status::complete) {
        const auto &request = whole.request();
        if (!sameRequest(request, piecewise.request()) || request.body.size() > limits.maxBodySize
            || request.method.isEmpty() || !request.target.startsWith(request.path)) {
            __builtin_trap();
        }
        const auto length = request.header("Content-Length");
        if (request.body.size() != (length ? length->toLongLong() : 0)) {
            __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    check(input);
    // A valid request line first, so that mutations reach the header fields and the body.
    check("POST /invite/message_to_client?x=1 HTTP/1.1\r\nHost: 127.0.0.1:49266\r\nContent-Length: 12\r\n" + input);
    return 0;
}
