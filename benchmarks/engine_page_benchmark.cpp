// Decoding one page of 50 engine messages and converting it to application messages.

#include "data/sdk/im/corvane_decoders.h"
#include "data/sdk/im/message_parser.h"

#include <benchmark/benchmark.h>

namespace {

using zeph::WireValue;
using List = WireValue::List;

WireValue attachment(qint64 width)
{
    return List{nullptr, nullptr, nullptr, "file-key", qint64(204800), width, qint64(720), "0123456789abcdef",
                "sandbox/picture.jpg", nullptr, "1.0"};
}

// A realistic mix: mostly texts with mentions and reactions, some images and files.
WireValue pageOf50()
{
    List page;
    for (int i = 0; i < 50; ++i) {
        WireValue text = nullptr;
        WireValue image = nullptr;
        WireValue file = nullptr;
        QString type = QStringLiteral("TEXT");
        if (i % 10 == 3) {
            type = QStringLiteral("IMAGE");
            image = List{nullptr, false, "picture.jpg", attachment(320), attachment(1280)};
        } else if (i % 10 == 7) {
            type = QStringLiteral("FILE");
            file = List{nullptr, "report.pdf", attachment(0)};
        } else {
            text = List{nullptr, QStringLiteral("message number %1 with a few words of ordinary chat text").arg(i)};
        }
        page.push_back(List{QStringLiteral("c%1").arg(i), QStringLiteral("r%1").arg(i), "user-1234567", nullptr, false,
                            nullptr, false, List{List{"user-7654321", false, "", qint64(8)}}, "area-42", "channel-7",
                            type, "ReceiveSuccess",
                            List{List{"", "128512", qint64(3), true, nullptr}}, qint64(1'700'000'000'000'000) + i,
                            text, image, nullptr, nullptr, nullptr, file, nullptr, List{"IMPORTANT"},
                            i % 5 == 0 ? WireValue("c0") : WireValue(), nullptr});
    }
    return page;
}

void BM_EnginePageDecodeAndConvert(benchmark::State &state)
{
    const WireValue page = pageOf50();
    for (auto _ : state) {
        const auto records = zeph::corvane::wire2api_list_message(page);
        auto messages = zeph::MessagesMixin::toMessages(records);
        benchmark::DoNotOptimize(messages);
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_EnginePageDecodeAndConvert);

} // namespace
