#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>

namespace ui {

/// The tooltip bubble: a box with corner radius 4 in the background colour holding, inside the
/// padding, the content and, when given, 6 px of space and a trailing view.
class TooltipContainer : public QWidget {
    Q_OBJECT
public:
    TooltipContainer(QWidget *content, QMargins padding, QColor background, QWidget *trailing = nullptr,
                     QWidget *parent = nullptr);

    [[nodiscard]] QColor background() const { return m_background; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_background;
};

} // namespace ui
