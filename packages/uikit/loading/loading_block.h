#pragma once

#include <QWidget>

namespace ui {

/// A grey placeholder rectangle with corner radius 8.
class LoadingBlock : public QWidget {
    Q_OBJECT
public:
    LoadingBlock(qreal width, qreal height, QWidget *parent = nullptr);

    [[nodiscard]] virtual qreal radius() const { return 8; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
