#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace zeph {

/// The thin transfer bar of media: 2 px, the filled part moving to each new value over 200 ms.
/// It starts empty whatever it is created with; the first new value fills it.
class MessageProgressBar final : public QWidget {
    Q_OBJECT
public:
    explicit MessageProgressBar(qreal progress = 0, QWidget *parent = nullptr);

    /// A new input: animates from the drawn value to `progress` (held to 0..1).
    void setProgress(qreal progress);
    [[nodiscard]] qreal target() const { return m_target; }
    [[nodiscard]] qreal drawnValue() const { return m_drawn; }
    [[nodiscard]] QSize sizeHint() const override { return {100, 2}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_target;
    qreal m_drawn = 0;
    QVariantAnimation m_animation;
};

} // namespace zeph
