#pragma once

#include "select/select_input.h"

#include <QWidget>

#include <functional>

namespace select_ui {

/// A text button of a picker: its colours follow the hover and press state by its own rules.
class PickerButton : public ui::InteractiveView {
    Q_OBJECT
public:
    struct Colors {
        QRgb normal;
        QRgb hovering;
        QRgb pressed;
    };
    PickerButton(const QString &text, Colors colors, std::function<void()> onTap, QWidget *parent = nullptr);
    /// Pressed is checked before hovered.
    [[nodiscard]] QColor textColor() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    Colors m_colors;
    std::function<void()> m_onTap;
};

} // namespace select_ui
