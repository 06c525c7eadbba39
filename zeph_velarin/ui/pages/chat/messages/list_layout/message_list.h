#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace zeph {

class AppFocusCubit;
class ChattingBloc;
class MixerHolder;
class MessageRowFactory;
class MessageSkeleton;
class MessageStack;

/// The message list of a chat page: the loading view until the timeline is ready, then a
/// fresh `MessageStack` per conversation. Pressing anywhere asks the focus holder for the
/// selection focus (`selectionAreaFocusRequested` too); a new request of the holder makes the
/// list take it. Ctrl+C copies the selected text and keeps it in `SelectionService`. When the
/// voice detail panel closes the list's height changes: it decides its layout again.
class MessageList final : public QWidget {
    Q_OBJECT
public:
    using RowFactoryMaker = std::function<std::unique_ptr<MessageRowFactory>()>;
    explicit MessageList(ChattingBloc &bloc, RowFactoryMaker rows = {}, QWidget *parent = nullptr);

    [[nodiscard]] MessageStack *stack() const { return m_stack; }
    [[nodiscard]] bool loading() const { return m_stack == nullptr; }
    /// Takes the keyboard focus when it can.
    void takeFocus();
    /// The focus holder and the voice mixer it follows, handed over by the page that built it
    /// (either may be null; a list never given them follows neither).
    void follow(AppFocusCubit *focus, MixerHolder *mixer);
    /// A jump to a pinned message of `sessionId` (the pinned bar's request): brought into view
    /// when loaded, else a page from it onward is asked for and it is brought into view once
    /// that page is shown; another conversation's is ignored.
    void scrollToTargetMessage(const QString &sessionId, const QString &messageId);
    /// Free space above the first message, for what floats over the list's top; every
    /// conversation's view keeps it.
    void setTopInset(int inset);

Q_SIGNALS:
    void selectionAreaFocusRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void rebuild(bool ready, const QString &sessionId);

    ChattingBloc &m_bloc;
    RowFactoryMaker m_rows;
    MessageSkeleton *m_loading = nullptr;
    MessageStack *m_stack = nullptr;
    QString m_pendingTarget; // a jump waiting for the page around its message
    int m_topInset = 0;
    QPointer<AppFocusCubit> m_focus;
};

} // namespace zeph
