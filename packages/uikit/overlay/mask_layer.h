#pragma once

#include <QPainterPath>
#include <QWidget>

namespace ui {

/// Darkens everything around the crop frame of the image cropper: the layer reaches 3 px beyond
/// each edge of its parent, leaves a clear hole (a circle or a rectangle) in its centre and draws
/// a white frame of the hole size around it.
class MaskLayer : public QWidget {
    Q_OBJECT
public:
    MaskLayer(QSizeF hole, bool circle, QWidget *parent);

    void setHole(QSizeF hole, bool circle);
    /// The clear area, in the layer's coordinates.
    [[nodiscard]] QPainterPath holePath() const;
    [[nodiscard]] QRectF frameRect() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();
    QSizeF m_hole;
    bool m_circle;
};

} // namespace ui
