#pragma once

#include <QWidget>

namespace ui {

/// A fixed-width bar (240) on the left, a 1-pixel `panel` rule, and the panel taking the rest.
class Rail : public QWidget {
    Q_OBJECT
public:
    Rail(QWidget *bar, QWidget *panel, QWidget *parent = nullptr);
};

} // namespace ui
