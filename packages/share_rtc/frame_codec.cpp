#include "share_rtc/frame_codec.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace share_rtc {
namespace {

// "WSF1", u32 index, i64 captured ms, u16 width, u16 height, then the JPEG bytes (big-endian).
constexpr char kMagic[4] = {'W', 'S', 'F', '1'};
constexpr qsizetype kHeaderSize = 4 + 4 + 8 + 2 + 2;

} // namespace

QByteArray encodeFramePayload(const EncodedFrame &frame)
{
    QByteArray out(kHeaderSize, Qt::Uninitialized);
    auto *p = reinterpret_cast<uchar *>(out.data());
    std::copy(std::begin(kMagic), std::end(kMagic), p);
    qToBigEndian<quint32>(frame.index, p + 4);
    qToBigEndian<qint64>(frame.capturedMs, p + 8);
    qToBigEndian<quint16>(static_cast<quint16>(frame.width), p + 16);
    qToBigEndian<quint16>(static_cast<quint16>(frame.height), p + 18);
    out.append(frame.jpeg);
    return out;
}

std::optional<EncodedFrame> decodeFramePayload(const QByteArray &payload)
{
    if (payload.size() <= kHeaderSize || !payload.startsWith(QByteArrayView(kMagic, 4))) {
        return std::nullopt;
    }
    const auto *p = reinterpret_cast<const uchar *>(payload.constData());
    EncodedFrame frame;
    frame.index = qFromBigEndian<quint32>(p + 4);
    frame.capturedMs = qFromBigEndian<qint64>(p + 8);
    frame.width = qFromBigEndian<quint16>(p + 16);
    frame.height = qFromBigEndian<quint16>(p + 18);
    if (frame.width <= 0 || frame.height <= 0 || frame.width > kMaxFrameWidth || frame.height > kMaxFrameHeight) {
        return std::nullopt;
    }
    frame.jpeg = payload.mid(kHeaderSize);
    return frame;
}

QImage decodeFrameImage(const EncodedFrame &frame)
{
    // The declared size is checked before any pixels are allocated: a small payload may claim a
    // huge picture.
    QBuffer buffer;
    buffer.setData(frame.jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "JPG");
    if (reader.size() != QSize(frame.width, frame.height)) {
        return {};
    }
    QImage image;
    if (!reader.read(&image) || image.size() != QSize(frame.width, frame.height)) {
        return {};
    }
    return image;
}

std::optional<RelayedFrame> parseRelayedFrame(const QByteArray &frame)
{
    // u16 n, n bytes of the sender's id (UTF-8), u32 sequence, then the payload.
    if (frame.size() < 2) {
        return std::nullopt;
    }
    const auto *p = reinterpret_cast<const uchar *>(frame.constData());
    const qsizetype n = qFromBigEndian<quint16>(p);
    if (frame.size() < 2 + n + 4) {
        return std::nullopt;
    }
    bool ok = false;
    RelayedFrame out;
    out.senderUid = QString::fromUtf8(frame.constData() + 2, n).toLongLong(&ok);
    if (!ok) {
        return std::nullopt;
    }
    out.sequence = qFromBigEndian<quint32>(p + 2 + n);
    out.payload = frame.mid(2 + n + 4);
    return out;
}

} // namespace share_rtc
