#pragma once

#include <QVariantAnimation>
#include <QWidget>

#include <functional>

namespace ui {

struct CustomerSwitchProps {
    bool value = false;
    bool disabled = false;
    std::function<void(bool)> onToggle;
};

/// The sliding on/off switch. It keeps no value: a click reports the opposite of `value`, and the
/// knob slides (200 ms, linear) when the owner passes the new value.
class CustomerSwitch : public QWidget {
    Q_OBJECT
public:
    explicit CustomerSwitch(CustomerSwitchProps props = {}, QWidget *parent = nullptr);

    void setProps(CustomerSwitchProps props);
    [[nodiscard]] const CustomerSwitchProps &props() const { return m_props; }
    [[nodiscard]] QColor trackColor() const;
    /// The knob's travel, 0 (left, off) to 1 (right, on).
    [[nodiscard]] qreal knobPosition() const { return m_position; }
    [[nodiscard]] bool isSliding() const { return m_animation->state() == QAbstractAnimation::Running; }
    [[nodiscard]] QSize sizeHint() const override { return QSize(36, 20); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CustomerSwitchProps m_props;
    qreal m_position = 0;
    bool m_armed = false;
    QVariantAnimation *m_animation;
};

} // namespace ui
