#pragma once

#include <QWidget>

namespace ui_user {

/// The dragged user's row on the `panel` box with corner radius 4.
class BackgroundBox final : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundBox(QWidget *child, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui_user
