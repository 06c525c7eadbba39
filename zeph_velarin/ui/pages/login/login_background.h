#pragma once

#include <QWidget>

namespace zeph {

/// The 630x380 dark area; the page sits in a 630x380 box at the top right, an optional overlay
/// above it.
class LoginBackground final : public QWidget {
    Q_OBJECT
public:
    explicit LoginBackground(QWidget *page, QWidget *overlay = nullptr, bool rounded = true, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_page;
    QWidget *m_overlay;
    bool m_rounded;
};

} // namespace zeph
