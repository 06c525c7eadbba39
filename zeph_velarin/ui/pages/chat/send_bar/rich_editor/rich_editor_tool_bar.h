#pragma once

#include "ui/pages/chat/send_bar/rich_editor/rich_editor_page_context.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_tools_button.h"

#include <QWidget>

#include <functional>

namespace zeph {

/// The pane's toolbar: the four style buttons, the important and official buttons (area with
/// "IMPORTANT_MESSAGE" only; official only while set), the close button; the tags below.
class RichEditorToolBar final : public QWidget {
    Q_OBJECT
public:
    RichEditorToolBar(const RichEditorPageContext &context, std::function<void()> close, QWidget *parent = nullptr);

    [[nodiscard]] QList<RichEditorToolsButton *> buttons() const;
    [[nodiscard]] QWidget *closeButton() const { return m_close; }

private:
    void rebuildTagButtons();

    RichEditorPageContext m_context;
    QWidget *m_tagButtons = nullptr;
    QWidget *m_close = nullptr;
};

} // namespace zeph
