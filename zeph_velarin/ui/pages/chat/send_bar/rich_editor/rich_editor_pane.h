#pragma once

#include "data/data/chat/rich_editor_provider.h"
#include "ui/interaction/interactive_view.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace bloc {
class BlocBase;
}

namespace zeph {

class AppFocusCubit;
class AreaBloc;
class RichEditingController;
class RichEditorBloc;
class RichEditorListener;
class RichTextFieldBasic;
class SendBarTagsWrapper;
class SenderBloc;

/// One style or message-tag button of the pane's toolbar, its icon "_selected" while on and
/// "_normal" while off, with its tooltip below.
class RichEditorToolsButton final : public ui::InteractiveView {
    Q_OBJECT
public:
    RichEditorToolsButton(RichEditorButtonType type, bool on, std::function<void()> onTap, QWidget *parent = nullptr);

    [[nodiscard]] RichEditorButtonType type() const { return m_type; }
    [[nodiscard]] bool isOn() const { return m_on; }
    void setOn(bool on);
    [[nodiscard]] static QString tooltipOf(RichEditorButtonType type);
    [[nodiscard]] static QString iconOf(RichEditorButtonType type, bool on);

    QSize sizeHint() const override { return {28, 28}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapped(const QPoint &) override;

private:
    RichEditorButtonType m_type;
    bool m_on;
    std::function<void()> m_onTap;
};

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

/// The pane's field: many lines, Enter writes a line feed, the hint by mode, the style
/// shortcuts through its listener (`isRichEditor` true). It asks for the focus after its first
/// frame and takes it on every expanded focus request.
class RichEditor final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kMusicHint = QStringLiteral("请输入 歌名;;歌手");
    static inline const QString kChatHint = QStringLiteral("请输入问题");

    RichEditor(const RichEditorPageContext &context, QString hintText, QWidget *parent = nullptr);

    [[nodiscard]] RichTextFieldBasic *field() const { return m_field; }
    [[nodiscard]] QString hint() const;

private:
    void buildField();

    RichEditorPageContext m_context;
    QString m_hintText;
    RichTextFieldBasic *m_field = nullptr;
    int m_shownMode = -1;
};

/// The pane's bottom bar: the emoji button and the send button at the right end.
class RichEditorBottomToolBar final : public QWidget {
    Q_OBJECT
public:
    RichEditorBottomToolBar(const RichEditorPageContext &context, std::function<void()> afterSend, QWidget *parent = nullptr);
    [[nodiscard]] QWidget *sendButton() const { return m_send; }

private:
    QWidget *m_send = nullptr;
};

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

/// The send bar's "展开" button: opens the pane with the bar's base hint, and when the pane
/// closes hands the focus back to the send bar's field.
class SendBarOpenRichEditorButtonWrapper final : public ui::InteractiveView {
    Q_OBJECT
public:
    static inline const QString kTooltip = QStringLiteral("展开");

    SendBarOpenRichEditorButtonWrapper(RichEditorBloc *editor, AppFocusCubit *focus, std::function<QString()> baseHint,
                                       QWidget *parent = nullptr);
    void click();

    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapped(const QPoint &) override { click(); }

private:
    QPointer<RichEditorBloc> m_editor;
    QPointer<AppFocusCubit> m_focus;
    std::function<QString()> m_baseHint;
    bool m_wasOpen = false;
};

} // namespace zeph
