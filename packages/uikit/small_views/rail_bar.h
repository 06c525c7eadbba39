#pragma once

#include <QWidget>

namespace ui {

/// The left column of a `Rail`: its content in a box 240 wide.
class RailBar : public QWidget {
    Q_OBJECT
public:
    explicit RailBar(QWidget *content, QWidget *parent = nullptr);
};

} // namespace ui
