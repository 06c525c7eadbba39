#pragma once

#include <QWidget>

namespace ui {

/// The user card's placeholder: the loading picture on a dark rounded box.
class CardLoading : public QWidget {
    Q_OBJECT
public:
    explicit CardLoading(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
