// The account picture's crop dialog on a 6000 x 4000 photo, as JPEG and as PNG: the dialog built
// and first painted (with its peak memory), one drag update repainted, and the converter's cut
// of the crop into the 200 x 200 avatar and the 640 x 256 banner.
#include "process_memory.h"

#include "service/media/image_converter.h"
#include "service/media/image_service.h"
#include "ui/widgets/image_crop/update_image_content.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

using namespace zeph;

constexpr QSize kPhoto(6000, 4000);

// The photo once per format, kept for the whole run.
QString photo(const char *format)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.") + QLatin1String(format));
    if (!QFile::exists(path)) {
        QImage image(kPhoto, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, kPhoto.width(), kPhoto.height());
        gradient.setColorAt(0, QColor(0x2b, 0x5b, 0x84));
        gradient.setColorAt(1, QColor(0xd9, 0x8b, 0x3a));
        painter.fillRect(image.rect(), gradient);
        for (int i = 0; i < 60; ++i) {
            painter.setBrush(QColor::fromHsv((i * 37) % 360, 160, 220));
            painter.drawEllipse(QPoint((i * 977) % kPhoto.width(), (i * 613) % kPhoto.height()), 180, 120);
        }
        painter.end();
        image.save(path, format, 90);
    }
    return path;
}

UpdateImageContentProps props(const QString &path, bool banner)
{
    UpdateImageContentProps content{.sourcePath = path, .imageSize = kPhoto, .circle = !banner};
    if (banner) {
        content.cropSize = QSizeF(326, 130.4);
        content.radius = 0;
    }
    return content;
}

const char *formatOf(const benchmark::State &state)
{
    return state.range(0) == 0 ? "jpg" : "png";
}

void BM_CropDialogFirstPaint(benchmark::State &state)
{
    const QString path = photo(formatOf(state));
    qint64 peak = 0;
    for (auto _ : state) {
        // Memory the allocator kept from earlier rounds would hide this round's peak.
        malloc_trim(0);
        bench::resetPeakRss();
        const qint64 before = bench::statusKiB("VmRSS:");
        UpdateImageContent content(props(path, false));
        content.show();
        QImage target(content.size(), QImage::Format_ARGB32_Premultiplied);
        content.render(&target);
        benchmark::DoNotOptimize(target.constBits());
        peak = std::max(peak, bench::statusKiB("VmHWM:") - before);
    }
    state.counters["peak_extra_MiB"] = double(peak) / 1024;
}
BENCHMARK(BM_CropDialogFirstPaint)->Arg(0)->Arg(1)->ArgNames({"png"})->Unit(benchmark::kMillisecond);

void BM_CropDragUpdate(benchmark::State &state)
{
    UpdateImageContent content(props(photo(formatOf(state)), false));
    content.show();
    content.setZoom(1.5);
    QImage target(content.frame()->size(), QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        content.dragBy(QPointF((step++ % 2) != 0 ? 3 : -3, 1));
        content.frame()->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_CropDragUpdate)->Arg(0)->Arg(1)->ArgNames({"png"})->Unit(benchmark::kMicrosecond);

void BM_CropConversion(benchmark::State &state)
{
    const bool banner = state.range(1) != 0;
    UpdateImageContent content(props(photo(formatOf(state)), banner));
    content.setZoom(1.3);
    content.dragBy(QPointF(-20, 10));
    const ImageCropperConfig crop = content.config();
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("out.webp"));
    const QSizeF size = banner ? QSizeF(640, 256) : QSizeF(200, 200);
    qint64 peak = 0;
    for (auto _ : state) {
        // Memory the allocator kept from earlier rounds would hide this round's peak.
        malloc_trim(0);
        bench::resetPeakRss();
        const qint64 before = bench::statusKiB("VmRSS:");
        const ImageConverter::Outcome outcome = ImageConverter::run(ImageService::cropArguments(crop, target, size));
        if (outcome.exitCode != 0) {
            state.SkipWithError(outcome.errorOutput.toStdString().c_str());
            break;
        }
        peak = std::max(peak, bench::statusKiB("VmHWM:") - before);
    }
    state.counters["peak_extra_MiB"] = double(peak) / 1024;
}
BENCHMARK(BM_CropConversion)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->ArgNames({"png", "banner"})->Unit(benchmark::kMillisecond);

} // namespace
