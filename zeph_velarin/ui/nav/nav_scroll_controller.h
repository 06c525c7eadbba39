#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantAnimation>

#include <chrono>

namespace zeph {

/// The area strip's scroll position, shared by the strip (which it moves) and the marker (which
/// follows it). Offset 0 shows the first area at the bottom; larger offsets show later areas.
class NavScrollController final : public QObject {
    Q_OBJECT

public:
    explicit NavScrollController(QObject *parent = nullptr);

    [[nodiscard]] qreal offset() const { return m_offset; }
    [[nodiscard]] qreal maxExtent() const { return m_maxExtent; }
    [[nodiscard]] qreal viewport() const { return m_viewport; }
    /// The strip is laid out (it has a viewport), so offsets mean something.
    [[nodiscard]] bool hasPosition() const { return m_viewport > 0; }
    [[nodiscard]] bool isAnimating() const;

    /// Set by the strip on layout; the offset is kept within the new range.
    void setExtents(qreal viewport, qreal maxExtent);
    /// Stops any animation and moves at once (within 0 and the maximum).
    void jumpTo(qreal offset);
    /// Moves linearly to `target` (within range) over `duration` (already scaled); a running
    /// animation is replaced. `finished` follows when it ends (or at once for a zero duration).
    void animateTo(qreal target, std::chrono::milliseconds duration);

Q_SIGNALS:
    void offsetChanged(qreal offset);
    void animationFinished();

private:
    void setOffset(qreal offset);
    qreal m_offset = 0;
    qreal m_maxExtent = 0;
    qreal m_viewport = 0;
    QPointer<QVariantAnimation> m_animation;
};

} // namespace zeph
