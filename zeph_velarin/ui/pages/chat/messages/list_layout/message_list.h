#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace zeph {

class ChattingBloc;
class MessageRowFactory;
class MessageSkeleton;
class MessageStack;

/// The message list of a chat page: the loading view until the timeline is ready, then a
/// fresh `MessageStack` per conversation. Pressing anywhere asks for the selection focus
/// (`selectionAreaFocusRequested`); the focus holder answers with `takeFocus`. Ctrl+C copies
/// the selected text and keeps it in `SelectionService`.
class MessageList final : public QWidget {
    Q_OBJECT
public:
    using RowFactoryMaker = std::function<std::unique_ptr<MessageRowFactory>()>;
    explicit MessageList(ChattingBloc &bloc, RowFactoryMaker rows = {}, QWidget *parent = nullptr);

    [[nodiscard]] MessageStack *stack() const { return m_stack; }
    [[nodiscard]] bool loading() const { return m_stack == nullptr; }
    /// Takes the keyboard focus when it can.
    void takeFocus();

Q_SIGNALS:
    void selectionAreaFocusRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild(bool ready, const QString &sessionId);

    ChattingBloc &m_bloc;
    RowFactoryMaker m_rows;
    MessageSkeleton *m_loading = nullptr;
    MessageStack *m_stack = nullptr;
};

} // namespace zeph
