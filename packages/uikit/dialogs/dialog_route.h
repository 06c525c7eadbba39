#pragma once

#include <QColor>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace ui {

class FullAppBar;

/// Carries a route's close to an awaiting coroutine. It lives with the awaiter, not with the
/// route, so a route deleted right after closing still delivers its value.
class DialogRouteWatcher : public QObject {
    Q_OBJECT
signals:
    void done(const QVariant &result);
};

/// One modal surface in the window's overlay: it covers the whole window, blocks the views under
/// it and closes once, with a value or without one. Views inside find their route with `of` and
/// close it with `pop`, as a navigator pop would.
class DialogRoute : public QWidget {
    Q_OBJECT
public:
    /// How the page's content is placed.
    struct Placement {
        enum class Kind { centred, positioned, fill };
        Kind kind = Kind::centred;
        int left = 0;
        int top = 0;
        std::optional<int> rightInset;
    };

    /// Opens a route over `context`'s window. `setUp` gives it its parts (barrier, content, app
    /// bar) before it shows: a widget shown under the pointer asks the X server where the pointer
    /// is and waits for the answer, so the route is shown once, whole.
    [[nodiscard]] static DialogRoute *open(QWidget *context, const std::function<void(DialogRoute &)> &setUp = {});
    /// The route `widget` lies in, or null.
    [[nodiscard]] static DialogRoute *of(const QWidget *widget);

    /// The layer under the content: its colour and what a tap on it does (none: nothing).
    void setBarrier(QColor color, std::function<void()> onTap);
    void setContent(QWidget *content, Placement placement);
    /// Lays the full app bar over the top 30 pixels.
    void setAppBar(bool shown);
    /// Escape closes the route without a value when set.
    void setEscapeDismisses(bool dismisses) { m_escapeDismisses = dismisses; }

    /// Closes the route with `result` (an invalid value means "no value"). Only the first call acts,
    /// so a late second pop never reaches the surface below.
    void pop(const QVariant &result = {});
    [[nodiscard]] bool isOpen() const { return m_open; }
    [[nodiscard]] QWidget *content() const { return m_content; }
    [[nodiscard]] FullAppBar *appBar() const { return m_appBar; }
    [[nodiscard]] QRect barrierRect() const { return rect(); }

    /// Completes when the route closes; none when it closed without a value.
    [[nodiscard]] QCoro::Task<std::optional<QVariant>> result();

    ~DialogRoute() override;

signals:
    void closed(const QVariant &result);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit DialogRoute(QWidget *overlay);
    void layoutContent();
    QColor m_barrier = Qt::transparent;
    std::function<void()> m_onBarrierTap;
    QPointer<QWidget> m_content;
    Placement m_placement;
    FullAppBar *m_appBar = nullptr;
    bool m_open = true;
    bool m_escapeDismisses = false;
    bool m_pressedOnBarrier = false;
    QVariant m_result;
};

} // namespace ui
