#pragma once

#include <QWidget>

namespace ui {

/// The network-lost picture in a 160 x 160 box.
class NetworkLostIcon : public QWidget {
    Q_OBJECT
public:
    explicit NetworkLostIcon(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
