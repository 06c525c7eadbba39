#include "app_theme/message_theme.h"

namespace app_theme {
namespace {

QColor lerpColor(const QColor &a, const QColor &b, qreal t)
{
    auto mix = [t](int x, int y) { return qBound(0, qRound(x + (y - x) * t), 255); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), mix(a.alpha(), b.alpha()));
}

qreal lerpReal(qreal a, qreal b, qreal t)
{
    return a + (b - a) * t;
}

QString colorText(const QColor &color)
{
    return QStringLiteral("Color(0x%1)").arg(color.rgba(), 8, 16, QLatin1Char('0'));
}

} // namespace

MessageTheme MessageTheme::pinned()
{
    MessageTheme theme;
    theme.dateTimeTextColor = QColor::fromRgba(AppColors::textSecondary);
    theme.cardBackgroundColor = QColor::fromRgba(0xFF171717);
    theme.cardIconBackgroundColor = QColor::fromRgba(AppColors::rule);
    theme.cardMaxWidth = 238;
    theme.cardMinWidth = 220;
    theme.cardTitleMaxWidth = 118;
    theme.inviteCardWidth = 220;
    theme.suffixWidth = 36;
    theme.showReactions = false;
    return theme;
}

MessageTheme MessageTheme::lerp(const std::optional<MessageTheme> &other, qreal t) const
{
    if (!other) {
        return *this;
    }
    MessageTheme out;
    out.dateTimeTextColor = lerpColor(dateTimeTextColor, other->dateTimeTextColor, t);
    out.cardBackgroundColor = lerpColor(cardBackgroundColor, other->cardBackgroundColor, t);
    out.cardIconBackgroundColor = lerpColor(cardIconBackgroundColor, other->cardIconBackgroundColor, t);
    out.cardMaxWidth = lerpReal(cardMaxWidth, other->cardMaxWidth, t);
    out.cardMinWidth = lerpReal(cardMinWidth, other->cardMinWidth, t);
    out.cardTitleMaxWidth = lerpReal(cardTitleMaxWidth, other->cardTitleMaxWidth, t);
    out.inviteCardWidth = lerpReal(inviteCardWidth, other->inviteCardWidth, t);
    out.suffixWidth = lerpReal(suffixWidth, other->suffixWidth, t);
    out.showReactions = true;
    return out;
}

QString MessageTheme::toString() const
{
    return QStringLiteral("MyCardTheme(dateTimeTextColor: ") + colorText(dateTimeTextColor)
        + QStringLiteral("cardBackgroundColor: ") + colorText(cardBackgroundColor)
        + QStringLiteral("cardIconBackgroundColor: ") + colorText(cardIconBackgroundColor)
        + QStringLiteral("cardMaxWidth: ") + QString::number(cardMaxWidth)
        + QStringLiteral("cardMinWidth: ") + QString::number(cardMinWidth)
        + QStringLiteral("cardTitleMaxWidth: ") + QString::number(cardTitleMaxWidth)
        + QStringLiteral("inviteCardWidth: ") + QString::number(inviteCardWidth)
        + QStringLiteral("suffixWidth: ") + QString::number(suffixWidth) + QStringLiteral(")");
}

} // namespace app_theme

#include "app_theme/theme_data_helper.h"

namespace app_theme {

void installTopMessageTheme(QWidget *widget)
{
    ThemeDataHelper::installScope(widget, [](ThemeData theme) {
        theme.extensions = ThemeExtensions{};
        theme.extensions.message = MessageTheme::pinned();
        return theme;
    });
}

} // namespace app_theme
