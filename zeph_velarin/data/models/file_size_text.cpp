#include "data/models/file_size_text.h"

#include <array>
#include <charconv>

namespace zeph {

QString fileSizeText(qint64 bytes)
{
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" B");
    static const std::array<const char *, 5> kUnits{"KB", "MB", "GB", "TB", "PB"};
    std::size_t unit = 0;
    qint64 divisor = 1024;
    while (unit + 1 < kUnits.size() && bytes / divisor >= 1024) {
        divisor *= 1024;
        ++unit;
    }
    const QString number = bytes % divisor == 0 ? QString::number(bytes / divisor)
                                                : QString::number(double(bytes) / double(divisor), 'f', 2);
    return number + QLatin1Char(' ') + QLatin1String(kUnits[unit]);
}

QString doubleText(double value)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n'))
        && !text.contains(QLatin1Char('i')))
        text += QStringLiteral(".0");
    return text;
}

} // namespace zeph
