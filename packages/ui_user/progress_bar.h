#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace ui_user {

/// The updater's thin download bar: an 8-px rounded box whose filled part animates linearly to
/// each new value over 200 ms. Values are held between 0 and 1.
class ProgressBar final : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBar(qreal value = 0, QWidget *parent = nullptr);

    void setValue(qreal value);
    [[nodiscard]] qreal value() const { return m_target; }
    /// The fraction drawn now.
    [[nodiscard]] qreal drawnValue() const { return m_drawn; }
    [[nodiscard]] QSize sizeHint() const override { return {200, 8}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_target;
    qreal m_drawn;
    QVariantAnimation m_animation;
};

} // namespace ui_user
