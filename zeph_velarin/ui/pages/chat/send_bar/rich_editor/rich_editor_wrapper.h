#pragma once

#include "ui/pages/chat/send_bar/rich_editor/rich_editor.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_bottom_tool_bar.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_page_context.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_tool_bar.h"

#include <QWidget>

namespace bloc {
class BlocBase;
}

namespace zeph {

/// The expanded rich editor over a chat page: nothing while closed; while open a column as wide
/// as the send bar's content minus 1 px, 77 px down in a direct chat (its header stays
/// visible), holding a dark panel with the toolbar, the field and the bottom bar. It closes on
/// the close button, after sending, and on every change of `navigation` or of the session.
class RichEditorWrapper final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDirectChatGap = 77;

    /// `navigation`: any holder whose change means the user navigated (may be null);
    /// `sessionId`: the chat's session now, read on every change of `sender`.
    RichEditorWrapper(RichEditorPageContext context, bloc::BlocBase *navigation = nullptr, QWidget *parent = nullptr);

    /// Closes the mention list, then the pane.
    void close();
    [[nodiscard]] bool isOpen() const { return m_content != nullptr; }
    [[nodiscard]] RichEditor *editor() const { return m_editor; }
    [[nodiscard]] RichEditorToolBar *toolBar() const { return m_toolBar; }
    [[nodiscard]] RichEditorBottomToolBar *bottomBar() const { return m_bottomBar; }
    [[nodiscard]] QWidget *panel() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sync();
    void placeContent();

    RichEditorPageContext m_context;
    QWidget *m_content = nullptr;
    RichEditor *m_editor = nullptr;
    RichEditorToolBar *m_toolBar = nullptr;
    RichEditorBottomToolBar *m_bottomBar = nullptr;
    QString m_sessionId;
};

} // namespace zeph
