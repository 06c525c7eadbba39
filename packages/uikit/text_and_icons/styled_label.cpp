#include "uikit/text_and_icons/styled_label.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

namespace ui {

QLabel *styledLabel(const QString &text, int pixelSize, QRgb color, int weight, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(color));
    label->setPalette(palette);
    return label;
}

} // namespace ui
