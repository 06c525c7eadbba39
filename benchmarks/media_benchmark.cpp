// Media in the timeline: scrolling 200 picture rows through the bounded decode cache (decodes
// per second, cache and heap bytes kept), and opening a 4000 x 3000 picture in the zooming
// viewer (time, peak heap).

#include "data/models/message.h"
#include "ui/pages/chat/messages/blocks/image/media_image_cache.h"
#include "ui/pages/chat/messages/blocks/image/message_image_block.h"
#include "ui/pages/chat/messages/blocks/image/message_image_container.h"
#include "ui/pages/chat/messages/image_viewer/zooming_image_view.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <deque>
#include <memory>

namespace {

using namespace zeph;

// Heap bytes in use, the large blocks the allocator maps on their own (decoded pictures) included.
qint64 heapInUse()
{
    const auto info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

QString writePicture(const QString &path, QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor::fromHsv(seed * 37 % 360, 200, 200));
    g.setColorAt(1, QColor::fromHsv(seed * 91 % 360, 180, 120));
    p.fillRect(image.rect(), g);
    p.end();
    image.save(path);
    return path;
}

/// 200 distinct camera-sized pictures, written once.
const QStringList &pictures()
{
    static QTemporaryDir dir;
    static QStringList paths = [] {
        QStringList out;
        for (int i = 0; i < 200; ++i) {
            out.append(writePicture(dir.filePath(QStringLiteral("p%1.jpg").arg(i)), QSize(1200, 900), i));
        }
        return out;
    }();
    return paths;
}

Message imageMessage(const QString &path, int i)
{
    ImageMessage m;
    m.id = QStringLiteral("m%1").arg(i);
    m.state = MessageStatus::success;
    m.attachment.thumbnailFilePath = path;
    m.attachment.originFilePath = path;
    m.attachment.width = 1200;
    m.attachment.height = 900;
    m.attachment.progress = 1;
    return Message(m);
}

// A window of 8 rows slides over the 200 pictures, one row per step, and each step waits until
// the new row's picture is on screen.
void BM_ScrollPictureRows(benchmark::State &state)
{
    const auto &paths = pictures();
    auto &cache = MediaImageCache::instance();
    const qint64 limit = cache.byteLimit();
    cache.setByteLimit(state.range(0) * 1024 * 1024);
    quint64 decodes = 0;
    qint64 keptBytes = 0;
    qint64 heapGrowth = 0;
    for (auto _ : state) {
        cache.clear();
        const qint64 heapBefore = heapInUse();
        const quint64 before = cache.decodes();
        QWidget viewport;
        viewport.resize(400, 8 * 200);
        std::deque<std::unique_ptr<MessageImageBlock>> rows;
        for (int i = 0; i < paths.size(); ++i) {
            auto row = std::make_unique<MessageImageBlock>(imageMessage(paths[i], i), MediaBlockHost{}, std::function<void()>{},
                                                           &viewport);
            row->show();
            while (!row->container()->hasPicture()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            rows.push_back(std::move(row));
            if (rows.size() > 8) {
                rows.pop_front();
            }
        }
        decodes += cache.decodes() - before;
        keptBytes = cache.bytes();
        heapGrowth = heapInUse() - heapBefore;
    }
    state.counters["decodes_per_s"] = benchmark::Counter(double(decodes), benchmark::Counter::kIsRate);
    state.counters["cache_MB"] = double(keptBytes) / (1024 * 1024);
    state.counters["heap_kept_MB"] = double(heapGrowth) / (1024 * 1024);
    cache.setByteLimit(limit);
    cache.clear();
}
BENCHMARK(BM_ScrollPictureRows)->Arg(8)->Arg(96)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_OpenViewer4000x3000(benchmark::State &state)
{
    static QTemporaryDir dir;
    static const QString big = writePicture(dir.filePath(QStringLiteral("big.png")), QSize(4000, 3000), 7);
    const Message message = imageMessage(big, 0);
    qint64 peak = 0;
    for (auto _ : state) {
        const qint64 before = heapInUse();
        QWidget window;
        window.resize(1200, 800);
        auto *view = new ZoomingImageView(big, QSizeF(4000, 3000), message, {}, {}, &window);
        view->setWindowSize(QSize(1200, 800));
        window.show();
        QPixmap frame = window.grab(); // the first painted frame
        benchmark::DoNotOptimize(frame);
        peak = std::max(peak, heapInUse() - before);
    }
    state.counters["peak_heap_MB"] = double(peak) / (1024 * 1024);
}
BENCHMARK(BM_OpenViewer4000x3000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
