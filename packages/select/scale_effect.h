#pragma once

#include <QGraphicsEffect>

namespace select_ui {

/// Draws a view scaled around its top-left corner (the first level's opening animation).
class ScaleEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    using QGraphicsEffect::QGraphicsEffect;
    void setScale(qreal scale);
    [[nodiscard]] qreal scale() const { return m_scale; }

protected:
    void draw(QPainter *painter) override;

private:
    qreal m_scale = 0;
};

} // namespace select_ui
