#pragma once

#include <QWidget>

namespace ui {

/// The placeholder shown in a list while its search runs.
class Searching : public QWidget {
    Q_OBJECT
public:
    explicit Searching(qreal space = 0, QWidget *parent = nullptr);
};

} // namespace ui
