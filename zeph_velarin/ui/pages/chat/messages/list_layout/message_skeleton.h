#pragma once

#include <QList>
#include <QWidget>

class QVariantAnimation;

namespace zeph {

/// Placeholder rows shaped like messages (a round avatar and grey bars), with a soft highlight
/// that sweeps from left to right while `setAnimating(true)`. The skeleton at the top of the
/// message list asks for older messages whenever part of it is on screen.
class MessageSkeleton final : public QWidget {
    Q_OBJECT

public:
    /// `blocks` placeholder messages; 6 at the top of the list, 10 in the loading view.
    explicit MessageSkeleton(int blocks = 6, QWidget *parent = nullptr);

    /// The visible fraction, as the list measures it: above 0 asks for older messages and
    /// starts the sweep, 0 stops it.
    void setVisibleFraction(double fraction);
    [[nodiscard]] bool animating() const { return m_animating; }
    /// Picks new placeholder patterns, as every rebuild does.
    void shuffle();
    [[nodiscard]] int preferredHeight() const;
    [[nodiscard]] double sweepProgress() const { return m_progress; }

Q_SIGNALS:
    void meetTop();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setAnimating(bool animating);

    int m_blocks;
    QList<int> m_patterns;
    bool m_animating = false;
    double m_progress = 0;
    QVariantAnimation *m_sweep = nullptr;
};

} // namespace zeph
