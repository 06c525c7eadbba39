#pragma once

#include "data/models/message.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace ui {
class BoxedIcon;
}

namespace zeph {

class TopMessageBloc;
class TopMessageListPresenter;

/// The preview line of a pinned message: "此消息已撤回", or the sender's name, "：" and the
/// message's one-line text with its marks hidden.
[[nodiscard]] QString topMessagePreviewText(const Message &message);

/// "【置顶" + position (from 1) + "/" + count + "】".
[[nodiscard]] QString topMessagePrefixText(int barMessageIndex, int count);

/// The pin mark and the position text, tinted, one line.
class TopMessagePrefix final : public QWidget {
    Q_OBJECT
public:
    explicit TopMessagePrefix(QString text, QWidget *parent = nullptr);
    void setText(const QString &text);
    [[nodiscard]] const QString &text() const { return m_text; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

/// Shows `TopMessagePrefix` with the position of the bar message, on every state.
class TopMessagePrefixWrapper final : public QWidget {
    Q_OBJECT
public:
    explicit TopMessagePrefixWrapper(TopMessageBloc &bloc, QWidget *parent = nullptr);
    [[nodiscard]] TopMessagePrefix *prefix() const { return m_prefix; }

private:
    TopMessagePrefix *m_prefix;
};

/// The preview text in the disabled text colour, one line, elided; leaves the cursor to the bar.
class TopMessageText final : public QWidget {
    Q_OBJECT
public:
    explicit TopMessageText(const Message &message, QWidget *parent = nullptr);
    void setMessage(const Message &message);
    [[nodiscard]] const QString &text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

/// Hides the bar for the channel.
class HideTopMessageBarButton final : public QWidget {
    Q_OBJECT
public:
    explicit HideTopMessageBarButton(TopMessageBloc &bloc, QWidget *parent = nullptr);
    [[nodiscard]] ui::BoxedIcon *icon() const { return m_icon; }

private:
    ui::BoxedIcon *m_icon;
};

/// The bar's 20 px row on its dark rounded panel: prefix, text, 8 px, and the hide button's
/// 16 px slot, filled only while the pointer is over the bar. A release outside the hide
/// button clicks the bar.
class TopMessageBarContainer final : public QWidget {
    Q_OBJECT
public:
    TopMessageBarContainer(TopMessageBloc &bloc, QWidget *text, std::function<void()> onClick, QWidget *parent = nullptr);
    [[nodiscard]] bool hovering() const { return m_hovering; }
    [[nodiscard]] HideTopMessageBarButton *hideButton() const { return m_hide; }
    [[nodiscard]] TopMessagePrefixWrapper *prefix() const { return m_prefix; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setHovering(bool hovering);
    TopMessageBloc &m_bloc;
    TopMessagePrefixWrapper *m_prefix;
    QWidget *m_slot;
    HideTopMessageBarButton *m_hide = nullptr;
    std::function<void()> m_onClick;
    bool m_hovering = false;
};

/// The bar of one pinned message: a click opens the pinned list at it and steps the bar back.
/// The panel it opened goes with it.
class TopMessageBar final : public QWidget {
    Q_OBJECT
public:
    TopMessageBar(TopMessageBloc &bloc, const Message &message, QWidget *parent = nullptr);
    ~TopMessageBar() override;
    [[nodiscard]] TopMessageBarContainer *container() const { return m_container; }
    [[nodiscard]] TopMessageText *textView() const { return m_text; }
    [[nodiscard]] TopMessageListPresenter *presenter() const { return m_presenter.get(); }
    [[nodiscard]] const Message &message() const { return m_message; }
    /// The bar moved to another message: the text follows, the open panel stays.
    void setMessage(const Message &message);
    void click();

private:
    TopMessageBloc &m_bloc;
    Message m_message;
    std::unique_ptr<TopMessageListPresenter> m_presenter;
    TopMessageText *m_text;
    TopMessageBarContainer *m_container;
};

/// Shows `TopMessageBar` while the bar flag is on and a message is chosen; rebuilt only when
/// the bar message id or the flag changes, keeping the bar (and its panel) while one shows.
/// Takes no room without a bar.
class TopMessageBarWrapper final : public QWidget {
    Q_OBJECT
public:
    explicit TopMessageBarWrapper(TopMessageBloc &bloc, QWidget *parent = nullptr);
    [[nodiscard]] TopMessageBar *bar() const { return m_bar; }
    [[nodiscard]] int rebuilds() const { return m_rebuilds; }

private:
    void rebuild(bool showBar, const QString &barMessageId);
    TopMessageBloc &m_bloc;
    QPointer<TopMessageBar> m_bar;
    int m_rebuilds = 0;
};

} // namespace zeph
