#pragma once

#include "uikit/text_and_icons/fixed_icon.h"

#include <QWidget>
#include <QPainter>

namespace zeph::send_bar_tag_parts {

inline constexpr int kChipHeight = 26;
inline constexpr int kTextPixelSize = 13;

/// One line of text cut with an ellipsis at the width it is given.
class ElidedLine final : public QWidget {
public:
    ElidedLine(QString text, QRgb color, int maxWidth)
        : m_text(std::move(text))
        , m_color(color)
    {
        QFont font = this->font();
        font.setPixelSize(kTextPixelSize);
        setFont(font);
        setMaximumWidth(maxWidth);
        setFixedHeight(kChipHeight);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(m_text) + 1, kChipHeight}; }
    QSize minimumSizeHint() const override { return {24, kChipHeight}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QColor::fromRgba(m_color));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(m_text, Qt::ElideRight, width()));
    }

private:
    QString m_text;
    QRgb m_color;
};

/// An icon in its own colours.
inline QWidget *icon(const QString &source, qreal size)
{
    return new ui::FixedIcon({.source = source, .size = size, .stateImages = true});
}

} // namespace zeph::send_bar_tag_parts
