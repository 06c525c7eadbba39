#pragma once

#include <QWidget>
#include <QPainter>

namespace zeph::send_bar_view_parts {

class Line final : public QWidget {
public:
    explicit Line(QRgb color, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_color(color)
    {
        setFixedHeight(1);
    }
    void setColor(QRgb color)
    {
        m_color = color;
        update();
    }
    void setOpacity(qreal opacity)
    {
        m_opacity = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setOpacity(m_opacity);
        painter.fillRect(rect(), QColor::fromRgba(m_color));
    }

private:
    QRgb m_color;
    qreal m_opacity = 1.0;
};

} // namespace zeph::send_bar_view_parts
