#pragma once

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

namespace dyn_mouse_scroll {

/// How the built list reacts to drags by itself.
enum class ScrollPhysics { neverScrollable, clamping };

/// The one scroll position a `DynMouseScroll` drives: attach the list's scroll bar to it.
class ScrollController {
public:
    void attach(QScrollBar *bar) { m_bar = bar; }
    [[nodiscard]] QScrollBar *bar() const { return m_bar; }
    [[nodiscard]] bool hasClients() const { return !m_bar.isNull(); }

private:
    QPointer<QScrollBar> m_bar;
};

/// The wheel state of one `DynMouseScroll`: the physics handed to the builder and the offset
/// the wheel steps add up to.
class ScrollState : public QObject {
    Q_OBJECT
public:
    ScrollState(ScrollPhysics touchPhysics, int scrollDurationMs, QObject *parent = nullptr);

    [[nodiscard]] ScrollController &controller() { return m_controller; }
    [[nodiscard]] ScrollPhysics physics() const { return m_physics; }
    [[nodiscard]] qreal targetOffset() const { return m_targetOffset; }
    [[nodiscard]] bool isAnimating() const { return m_animation->state() == QAbstractAnimation::Running; }

    /// A press on the list: switches to the touch physics once.
    void handleTouchScroll();
    /// One wheel step of `delta` logical pixels (positive scrolls toward the end).
    void handleDesktopScroll(qreal delta);

signals:
    void physicsChanged();

private:
    ScrollController m_controller;
    ScrollPhysics m_physics = ScrollPhysics::neverScrollable;
    ScrollPhysics m_touchPhysics;
    int m_scrollDurationMs;
    qreal m_targetOffset = 0;
    QVariantAnimation *m_animation;
};

/// Turns wheel steps over the built list into short linear glides, so it scrolls smoothly.
class DynMouseScroll : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget *(ScrollController &controller, ScrollPhysics physics)>;
    /// Logical pixels per wheel notch.
    static constexpr qreal kPixelsPerNotch = 100;

    DynMouseScroll(ScrollPhysics touchPhysics, int scrollDurationMs, Builder builder, QWidget *parent = nullptr);

    [[nodiscard]] ScrollState *state() const { return m_state; }
    [[nodiscard]] QWidget *view() const { return m_view; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void watch(QWidget *widget);
    Builder m_builder;
    ScrollState *m_state;
    QPointer<QWidget> m_view;
};

/// A scroll bar of only a thumb: 5 px thick, rounded 4 px, `textStandard`, 5 px from the edge,
/// always shown, no track; draggable.
class SourceScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit SourceScrollBar(QWidget *parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override { return QSize(10, 100); }
    [[nodiscard]] QRect thumbRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// The content in a scroll area framed by one `SourceScrollBar` on the right.
class SourceScrollView : public QScrollArea {
    Q_OBJECT
public:
    explicit SourceScrollView(QWidget *content, QWidget *parent = nullptr);
};

} // namespace dyn_mouse_scroll
