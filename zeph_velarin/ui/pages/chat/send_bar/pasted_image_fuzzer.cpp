// Pasted clipboard bytes: anything either is refused with the documented error or becomes a
// readable ".webp" picture of the same size inside the private paste folder.
#include "ui/pages/chat/send_bar/message_actions_mixin.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString path;
    try {
        path = zeph::writePastedImageToPrivateTemp(bytes);
    } catch (const std::runtime_error &) {
        return 0;
    }
    const QFileInfo written(path);
    if (!written.isFile() || !written.fileName().startsWith(QLatin1String("zeph_temp"))
        || !written.fileName().endsWith(QLatin1String(".webp"))
        || (QFileInfo(written.path()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup))) {
        __builtin_trap();
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader source(&buffer);
    source.setAutoTransform(true);
    const QImage original = source.read();
    const QImage stored(path);
    if (stored.isNull() || stored.size() != original.size()) {
        __builtin_trap();
    }
    QFile::remove(path);
    return 0;
}
