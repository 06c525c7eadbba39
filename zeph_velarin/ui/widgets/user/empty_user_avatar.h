#pragma once

#include <QWidget>

class QPainter;
class QRectF;

namespace zeph {

/// The neutral picture of a person without an avatar.
class EmptyUserAvatar final : public QWidget {
    Q_OBJECT
public:
    explicit EmptyUserAvatar(qreal size, QWidget *parent = nullptr);
    static void paint(QPainter &painter, const QRectF &box);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zeph
