#pragma once

#include <QWidget>

namespace zeph {

/// The dark background of the small (630x380) screens, its child centred on it.
class ShellBackground final : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kSize{630, 380};
    explicit ShellBackground(QWidget *child, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zeph
