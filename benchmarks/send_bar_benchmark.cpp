// The send bar's costs at submit: counting the user-perceived characters of the field's text
// (the 2,000-character check runs on every Enter), and the pixel size of a picture about to go
// out (a member may send one of 110 MiB; only its header may be read on the UI thread).
#include "constants/text_tools.h"
#include "process_memory.h"
#include "service/file/file_handle.h"
#include "service/media/image_service.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

#include <benchmark/benchmark.h>

namespace {

// A field's text of `length` UTF-16 units: CJK, Latin, a mention marker and emoji made of
// several code points, as typed.
QString composerText(int length)
{
    const QString pieces[] = {QStringLiteral("今晚一起开黑吗"), QStringLiteral(" hello "), QStringLiteral("(met)10002(met) "),
                              QStringLiteral("👨\u200D👩\u200D👧"), QStringLiteral("🇨🇳"), QStringLiteral("**粗体** ")};
    QString text;
    for (int i = 0; text.size() < length; ++i) {
        text += pieces[i % std::size(pieces)];
    }
    text.truncate(length);
    return text;
}

void BM_SubmitGraphemeCount(benchmark::State &state)
{
    const QString text = composerText(int(state.range(0)));
    qsizetype count = 0;
    for (auto _ : state) {
        count = zeph::CharsetTool::charLength(text);
        benchmark::DoNotOptimize(count);
    }
    state.counters["graphemes"] = double(count);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SubmitGraphemeCount)->Arg(2000)->Arg(5000)->Arg(10000)->Arg(20000);

// A 110 MiB file that is a real picture: a PNG whose data is followed by padding up to the size
// (the padding is sparse, so it costs no disk).
void BM_PictureSizeOf110MiB(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.png"));
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    if (!picture.save(path, "PNG")) {
        state.SkipWithError("cannot write the picture");
        return;
    }
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.resize(110LL * 1024 * 1024)) {
            state.SkipWithError("cannot size the picture");
            return;
        }
    }
    bench::resetPeakRss();
    const qint64 startKiB = bench::statusKiB("VmRSS:");
    QSizeF size;
    for (auto _ : state) {
        auto measuring = zeph::ImageService::instance().getImageSizeFromFile(zeph::FileHandle{path}, QStringLiteral("big.png"));
        size = QCoro::waitFor(measuring);
        benchmark::DoNotOptimize(size);
    }
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
    state.counters["peak_rss_growth_MiB"] = double(bench::statusKiB("VmHWM:") - startKiB) / 1024.0;
}
BENCHMARK(BM_PictureSizeOf110MiB)->Unit(benchmark::kMicrosecond);

} // namespace
