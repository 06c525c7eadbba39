#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QWidget>

namespace zeph {

class ChattingBloc;
class MessagesScrollView;

/// The scroll-down button: the unread count ("99+" from 100 on) above a down arrow, or the
/// arrow alone when nothing is unread.
class ScrollDownButton final : public ui::InteractiveView {
    Q_OBJECT
public:
    explicit ScrollDownButton(QWidget *parent = nullptr);
    void setCount(qint64 count);
    [[nodiscard]] QString countText() const;
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void pressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapped(const QPoint &) override { Q_EMIT pressed(); }

private:
    qint64 m_count = 0;
};

/// The list with its scroll bar and the scroll-down button, shown while more than 5 px of
/// content lie below the viewport.
class MessageStack final : public QWidget {
    Q_OBJECT
public:
    MessageStack(ChattingBloc &bloc, MessagesScrollView *view, QWidget *parent = nullptr);
    [[nodiscard]] ScrollDownButton *button() const { return m_button; }
    [[nodiscard]] MessagesScrollView *view() const { return m_view; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void onScrolled(int below, int viewportHeight);
    void placeButton();
    void scrollDown();

    MessagesScrollView *m_view;
    ScrollDownButton *m_button;
    bool m_buttonVisible = false;
    double m_ratio = 1.0;
};

} // namespace zeph
