#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace ui {

/// The entrance of a basic dialog: over 400 ms (ease-out) the opacity runs 0 to 1 and the scale
/// grows to 1.2 at 0.8 and settles to 1.
class DialogAnimationWrapper : public QWidget {
    Q_OBJECT
public:
    explicit DialogAnimationWrapper(QWidget *child, QWidget *parent = nullptr);
    [[nodiscard]] static qreal scaleAt(qreal value);
    [[nodiscard]] qreal value() const { return m_value; }
    /// Shows the settled dialog at once (no entrance).
    void skipToEnd();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QVariantAnimation *m_animation = nullptr;
    qreal m_value = 0;
    bool m_started = false;
};

/// The box most dialogs sit in: a background colour, corner radius 10, and an exact width and
/// height where given (a missing one follows the content).
class BasicDialog : public QWidget {
    Q_OBJECT
public:
    BasicDialog(QColor background, QWidget *child, std::optional<int> width = {}, std::optional<int> height = {},
                QWidget *parent = nullptr);
    [[nodiscard]] QWidget *child() const { return m_child; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_background;
    QWidget *m_child;
};

} // namespace ui
