#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class AppFocusCubit;
class AreaBloc;
class RichEditingController;
class RichEditorBloc;
class RichTextFieldBasic;
class SenderBloc;

/// What the pane and the open button use from the chat page.
struct RichEditorPageContext {
    RichEditingController *controller = nullptr; ///< required
    RichEditorBloc *editor = nullptr;            ///< required
    SenderBloc *sender = nullptr;                ///< required
    /// The area's holder on an area page (important and official buttons); null in a direct chat.
    AreaBloc *area = nullptr;
    AppFocusCubit *focus = nullptr;
    /// Mentions (an area page) or not (the direct-chat page).
    bool mentionsEnabled = false;
    /// The send bar's submit (size checks, sending); the pane closes after it in every case.
    std::function<void()> submitText;
    /// Builds the emoji button of the bottom bar; none until the emoji panel exists.
    std::function<QWidget *()> emojiButton;
    /// Closes an open mention list (nothing until mentions exist).
    std::function<void()> closeMentionList;
    /// The send bar's content: the pane takes its width minus 1 px.
    QPointer<QWidget> widthAnchor;
    /// Called with each field the pane builds (the page hooks its mention listener to it).
    std::function<void(RichTextFieldBasic *field)> attachField;
};

} // namespace zeph
