#pragma once

#include "ui/pages/chat/send_bar/rich_editor/rich_editor_page_context.h"

#include <QWidget>

#include <functional>

namespace zeph {

/// The pane's bottom bar: the emoji button and the send button at the right end.
class RichEditorBottomToolBar final : public QWidget {
    Q_OBJECT
public:
    RichEditorBottomToolBar(const RichEditorPageContext &context, std::function<void()> afterSend, QWidget *parent = nullptr);
    [[nodiscard]] QWidget *sendButton() const { return m_send; }

private:
    QWidget *m_send = nullptr;
};

} // namespace zeph
