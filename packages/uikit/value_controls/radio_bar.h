#pragma once

#include "uikit/interaction/interactive_view.h"

#include <functional>

namespace ui {

struct RadioBarProps {
    bool checked = false;
    QString label;
    std::function<void(bool)> onChanged;
};

/// A labelled radio button drawn from vector images. It keeps no value: a click reports the
/// opposite of `checked`, and the owner rebuilds it (and unchecks the others).
class RadioBar : public InteractiveView {
    Q_OBJECT
public:
    explicit RadioBar(RadioBarProps props = {}, QWidget *parent = nullptr);

    void setProps(RadioBarProps props);
    [[nodiscard]] const RadioBarProps &props() const { return m_props; }
    /// The icon file drawn now (".pressed.svg" wins over ".hovering.svg").
    [[nodiscard]] QString iconSource() const;
    [[nodiscard]] QColor labelColor() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    RadioBarProps m_props;
};

} // namespace ui
