#include "etc/helpers/string_base64.h"

#include <QByteArray>
#include <QStringDecoder>

namespace zeph {

QString StringBase64Extensions::encodeToBase64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

std::optional<QString> StringBase64Extensions::decodeFromBase64(const QString &base64)
{
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || base64.size() % 4 != 0)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(*decoded);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace zeph
