#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace ui_user {

/// The fading hover background of rows: `rule` whose opacity runs towards 1 while active and
/// back towards 0 otherwise, over 300 ms, ease-out; the child sits on top.
class AnimatedBackground final : public QWidget {
    Q_OBJECT
public:
    AnimatedBackground(QWidget *child, qreal cornerRadius, QWidget *parent = nullptr);

    void setActive(bool active);
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] qreal opacity() const { return m_opacity; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_radius;
    bool m_active = false;
    qreal m_opacity = 0;
    QVariantAnimation m_animation;
};

} // namespace ui_user
