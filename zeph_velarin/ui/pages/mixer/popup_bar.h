#pragma once

#include <QWidget>

namespace zeph {

/// The frame of every mixer popup: its child on a dark background with rounded corners.
class PopupBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRadius = 8;

    explicit PopupBar(QWidget *child, QWidget *parent = nullptr);
    [[nodiscard]] QWidget *child() const { return m_child; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_child;
};

} // namespace zeph
