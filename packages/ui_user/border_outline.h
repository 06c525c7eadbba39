#pragma once

#include <QWidget>

namespace ui_user {

/// A 1-px `textStandard` border (corner radius 4) around the child while shown; nothing otherwise.
class BorderOutline final : public QWidget {
    Q_OBJECT
public:
    BorderOutline(QWidget *child, bool show, QWidget *parent = nullptr);
    void setShow(bool show);
    [[nodiscard]] bool isShown() const { return m_show; }
    [[nodiscard]] QWidget *child() const { return m_child; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_child;
    bool m_show;
};

} // namespace ui_user
