#pragma once

#include <QWidget>

namespace ui {

/// The "more" marker ending an avatar row: a 30-px dark disc with three small dots.
class DotsEnd : public QWidget {
    Q_OBJECT
public:
    explicit DotsEnd(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
