#pragma once

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <chrono>

class QGraphicsOpacityEffect;

namespace zeph {

/// Shows one child and fades it in or out when told to: 450 ms in and 150 ms out by default
/// (both through `timing::scaled`). From the moment it is told to hide it lets clicks through to
/// what lies below it; once faded out the child is hidden. The child fills the fade; size the fade, not the child.
class FadeInOut final : public QWidget {
    Q_OBJECT

public:
    struct Durations {
        std::chrono::milliseconds in{450};
        std::chrono::milliseconds out{150};
    };

    /// Takes `child`; `shown` is the starting state, without an animation.
    FadeInOut(QWidget *child, bool shown, QWidget *parent = nullptr);
    FadeInOut(QWidget *child, bool shown, Durations durations, QWidget *parent = nullptr);

    /// Fades towards `shown`; a fade under way turns round from where it is.
    void setShown(bool shown);
    /// Jumps to `shown` without an animation.
    void setShownNow(bool shown);
    [[nodiscard]] bool isShown() const { return m_shown; }
    /// 0 (gone) to 1 (fully shown).
    [[nodiscard]] qreal opacity() const { return m_opacity; }
    [[nodiscard]] bool isFading() const { return m_animation.state() == QAbstractAnimation::Running; }
    [[nodiscard]] QWidget *child() const { return m_child; }

Q_SIGNALS:
    /// The fade ended at `shown`.
    void settled(bool shown);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void apply(qreal opacity);
    QPointer<QWidget> m_child;
    QGraphicsOpacityEffect *m_effect;
    QVariantAnimation m_animation;
    Durations m_durations;
    bool m_shown;
    qreal m_opacity;
};

} // namespace zeph
