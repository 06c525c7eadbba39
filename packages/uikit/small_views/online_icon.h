#pragma once

#include <QWidget>

namespace ui {

/// The green "online" mark: a 16 × 16 box with an 8-px halo dot under a 4-px dot.
class OnlineIcon : public QWidget {
    Q_OBJECT
public:
    explicit OnlineIcon(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
