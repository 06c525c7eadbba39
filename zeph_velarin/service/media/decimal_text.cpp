#include "service/media/decimal_text.h"

#include <charconv>
#include <cmath>

namespace zeph {

QString shortestDecimalText(double value)
{
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    }
    char buffer[64];
    const double magnitude = std::fabs(value);
    const bool plain = magnitude == 0.0 || (magnitude >= 1e-6 && magnitude < 1e21);
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                            plain ? std::chars_format::fixed : std::chars_format::scientific);
    QString text = QString::fromLatin1(buffer, error == std::errc() ? end - buffer : 0);
    if (plain && !text.contains(QLatin1Char('.'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

} // namespace zeph
