// Planted colour literals for the colour check's own test: the check must name every line that
// ends in "flagged" and no other. This file is never compiled.
#include <QColor>
#include "app_theme/app_colors.h"
#define FADE 1

void plant(QPainter &painter, QWidget *label, QColor colour)
{
    painter.setBrush(QColor(0x20, 0x20, 0x20)); // flagged
    painter.setPen(QColor(255, 255, 255, 128)); // flagged
    painter.setPen(QColor("#eeeeee")); // flagged
    painter.setPen(QColor(QStringLiteral("red"))); // flagged
    const QColor kMuted(0x8A, 0x8F, 0x98); // flagged
    const QColor kSelection{12, 34, 56}; // flagged
    painter.fillRect(QRect(), QColor::fromRgba(0xFF202020)); // flagged
    painter.fillRect(QRect(), QColor::fromRgb(32, 32, 32)); // flagged
    constexpr QRgb kDim = 0x80ffffffu; // flagged
    label->setStyleSheet(QStringLiteral("color:#EEE")); // flagged
    label->setStyleSheet(QStringLiteral("background: #ff121212;")); // flagged
    label->setStyleSheet(QStringLiteral("color: #3a3a3a; font-size: 14px")); // flagged
    label->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.5)")); // flagged
    label->setStyleSheet(QStringLiteral("border: 1px solid rgb(40,40,40)")); // flagged
    label->setStyleSheet(QStringLiteral("color:rgba(%1,%2,%3,%4)")); // flagged
    label->setStyleSheet(QStringLiteral("color: white;")); // flagged
    label->setStyleSheet(QStringLiteral("background-color:black")); // flagged
    painter.setPen(Qt::white); // flagged
    painter.setBrush(Qt::darkGray); // flagged
    const QColor text = Qt::black; // flagged

    // Named colours, derived values and things that only look like colours pass.
    painter.setBrush(Qt::transparent);
    painter.setPen(QColor::fromRgba(app_theme::AppColors::textSecondary));
    painter.setPen(colour.lighter(120));
    label->setStyleSheet(app_theme::styleSheetColour(app_theme::AppColors::rule));
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 14px").arg(colour.name()));
    label->setStyleSheet(QStringLiteral("background: transparent"));
    const auto argb = colour.rgba();
    const QRgb mixed = qRgba(qRed(argb), 0, 0, 255);
    const QChar joiner(0x2060);
    const quint32 mask = 0xFFFFFF;
    const int whiteness = Qt::white_space_is_not_a_colour;
    const QString anchor = QStringLiteral("#section");
    const QString tag = QStringLiteral("#1234567");
    painter.setPen(QColor(colour));
    (void)mixed; (void)joiner; (void)mask; (void)whiteness; (void)anchor; (void)tag; (void)text;
}
