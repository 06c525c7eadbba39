#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace ui {

/// A filled circle of a size, with an optional 1.5-px border drawn outside its edge.
class Dot : public QWidget {
    Q_OBJECT
public:
    Dot(QColor color, qreal size, std::optional<QColor> border = std::nullopt, QWidget *parent = nullptr);

    static void paint(QPainter &painter, const QPointF &topLeft, const QColor &color, qreal size,
                      std::optional<QColor> border);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    qreal m_size;
    std::optional<QColor> m_border;
};

} // namespace ui
