#include "app_theme/input_theme.h"

namespace app_theme {

InputTheme InputTheme::lerp(const InputTheme &other, qreal t) const
{
    const auto mix = [t](int a, int b) { return qBound(0, qRound(a + (b - a) * t), 255); };
    const QColor &a = inputUnderlineColor;
    const QColor &b = other.inputUnderlineColor;
    return {QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                   mix(a.alpha(), b.alpha()))};
}

QString InputTheme::toString() const
{
    return QStringLiteral("InputTheme(inputUnderlineColor: 0x%1)")
        .arg(QString::number(inputUnderlineColor.rgba(), 16).toUpper().rightJustified(8, QLatin1Char('0')));
}

} // namespace app_theme
