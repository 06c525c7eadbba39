#pragma once

#include <QWidget>

namespace ui {

/// A grey placeholder disc.
class LoadingCircle : public QWidget {
    Q_OBJECT
public:
    explicit LoadingCircle(qreal diameter, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
