#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {

/// Closes a popup of the overlay layer on Escape: while it lives, an Escape pressed anywhere in
/// the watched window calls `close` and goes no further (no dialog or page beneath sees it). Of
/// several open popups of one window only the newest reacts, so each Escape closes one.
class EscapeCloser final : public QObject {
    Q_OBJECT
public:
    /// `window` is any widget of the watched window; the closer lives as long as `parent`.
    EscapeCloser(QWidget *window, std::function<void()> close, QObject *parent);
    ~EscapeCloser() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] bool inWindow(QObject *watched) const;
    [[nodiscard]] bool isShown() const;
    [[nodiscard]] bool isNewest() const;

    QPointer<QWidget> m_window;
    std::function<void()> m_close;
};

} // namespace ui
