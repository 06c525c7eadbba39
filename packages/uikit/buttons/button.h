#pragma once

#include "uikit/buttons/button_type.h"
#include "uikit/interaction/interactive_view.h"

#include <QMargins>

#include <functional>
#include <optional>

namespace ui {

struct ButtonProps {
    QString text;
    qreal height = 34;
    std::optional<qreal> width;
    QMargins padding;
    /// Called on a completed click; without it the button is unavailable.
    std::function<void()> action;
    bool selected = false;
    ButtonType type = ButtonType::colorPrimarySquareButton;
    QString icon;
    std::optional<qreal> iconSize;
};

/// The filled button: a rounded rectangle or pill with a one-line label and an optional icon.
class Button : public InteractiveView {
    Q_OBJECT
public:
    explicit Button(ButtonProps props, QWidget *parent = nullptr);

    void setProps(ButtonProps props);
    [[nodiscard]] const ButtonProps &props() const { return m_props; }

    [[nodiscard]] QColor backgroundColor() const;
    [[nodiscard]] QColor labelColor() const;
    [[nodiscard]] qreal cornerRadius() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ButtonProps m_props;
};

} // namespace ui
