#pragma once

#include <QWidget>

namespace ui {

/// The right column of a `Rail`.
class RailPanel : public QWidget {
    Q_OBJECT
public:
    explicit RailPanel(QWidget *content, QWidget *parent = nullptr);
};

} // namespace ui
