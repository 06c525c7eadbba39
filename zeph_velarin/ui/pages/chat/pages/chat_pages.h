#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

namespace zeph {

class ChattingBloc;
class ChatComposerSink;
class ChatRouteSource;
class ChatSessionSource;
class MessageList;
struct MessageActionHooks;

/// A chat page's column: header, the message list taking the rest, the send bar; the editor
/// overlay above it all.
class MessagesPageLayout final : public QWidget {
    Q_OBJECT
public:
    MessagesPageLayout(QWidget *header, QWidget *list, QWidget *sendBar, QWidget *overlay, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_column;
    QWidget *m_overlay;
};

/// The direct-chat page: the welcome page while no chat is open, else the chat's header,
/// list and send bar.
class MessagesPage final : public QWidget {
    Q_OBJECT
public:
    MessagesPage(ChattingBloc &bloc, ChatSessionSource &sessions, QWidget *parent = nullptr);
    [[nodiscard]] MessageList *list() const { return m_list; }
    [[nodiscard]] bool showsWelcome() const { return m_list == nullptr; }

private:
    void rebuild();

    ChattingBloc &m_bloc;
    ChatSessionSource &m_sessions;
    QWidget *m_content = nullptr;
    MessageList *m_list = nullptr;
    QString m_uid;
    bool m_built = false;
};

/// Binds the direct-chat timeline and the composer to the current session, re-creates the
/// timeline when the user comes back to the chat route, and shows `MessagesPage`.
class ChattingProvider final : public QWidget {
    Q_OBJECT
public:
    ChattingProvider(ChattingBloc &bloc, ChatSessionSource &sessions, ChatComposerSink &composer, ChatRouteSource &routes,
                     QWidget *parent = nullptr);
    [[nodiscard]] MessagesPage *page() const { return m_page; }

private:
    void sessionChanged();
    [[nodiscard]] QString currentSessionId() const;

    ChattingBloc &m_bloc;
    ChatSessionSource &m_sessions;
    ChatComposerSink &m_composer;
    MessagesPage *m_page;
    QString m_lastSessionId;
};

/// An area's text channel page: the list with the pinned bar's slot over its top (14 px in
/// from both sides), the send-bar tooltip row and the area send bar; bound by the area page.
class AreaMessagesPage final : public QWidget {
    Q_OBJECT
public:
    /// `actions` gives the rows' menus their reach (privileges, pins, reply…).
    explicit AreaMessagesPage(ChattingBloc &bloc, QWidget *parent = nullptr,
                              std::shared_ptr<MessageActionHooks> actions = {});
    [[nodiscard]] MessageList *list() const { return m_list; }
    /// Where the pinned-message bar goes.
    [[nodiscard]] QWidget *pinnedBarSlot() const { return m_pinnedSlot; }
    [[nodiscard]] QWidget *sendBarSlot() const { return m_sendBarSlot; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placePinnedSlot();
    MessageList *m_list;
    QWidget *m_pinnedSlot;
    QWidget *m_sendBarSlot;
};

/// One tab of the direct-chat bar ("好友", "私信"): boxed 18 px text showing the selected state.
class TabHeader final : public QWidget {
    Q_OBJECT
public:
    TabHeader(const QString &text, bool selected, QWidget *parent = nullptr);
    void setSelected(bool selected);
    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_text;
    bool m_selected;
};

} // namespace zeph
