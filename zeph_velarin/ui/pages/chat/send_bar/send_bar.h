#pragma once

#include "ui/pages/chat/send_bar/message_actions.h"

#include <QPointer>
#include <QScrollArea>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <memory>

namespace zeph {

class AppFocusCubit;
class AreaBloc;
class NavBloc;
class OnBoardCubit;
class RichEditingController;
class RichEditorBloc;
class RichTextFieldBasic;
class SendBarTextField;
class SenderBloc;
struct SenderState;

/// The places in the bar other views fill: the emoji button and panel, the add-on "+" menu and
/// its bot items, the rich editor's open button, the tags row and the slow-mode bar. An empty
/// slot gives the bar's own simple form (a plain file button, a music-bot toggle) or nothing.
struct SendBarSlots {
    struct Context {
        SenderBloc *sender = nullptr;
        RichEditingController *controller = nullptr;
        MessageActionsMixin *actions = nullptr;
        /// The bar's base hint as it is now: it follows the channel the bar sends to.
        std::function<QString()> baseHint;
        /// The page's parts: null, or empty, where the page has none (a direct chat has no area).
        AreaBloc *area = nullptr;
        RichEditorBloc *editor = nullptr;
        AppFocusCubit *focus = nullptr;
        std::function<QString()> route;
    };
    using Build = std::function<QWidget *(const Context &context)>;
    Build emojiButton;
    Build fileButton;
    Build robotButton;
    Build openRichEditorButton;
    Build tagsRow;
    Build slowModeBar;

    /// The process-wide slots (filled at start-up by the views that own them).
    [[nodiscard]] static SendBarSlots &installed();
};

/// The keys of the bar, seen before the field's own handling: paste, cut, copy, the new-line
/// chords and Enter (which commits an input method's composition instead of sending while one
/// is running). Auto-repeated Enter and Ctrl+V do nothing.
class SendBarDetecter final : public QObject {
    Q_OBJECT
public:
    SendBarDetecter(RichTextFieldBasic *field, RichEditingController &controller, MessageActionsMixin &actions,
                    bool enterSends, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handle(QKeyEvent *event);
    [[nodiscard]] static bool isOurs(const QKeyEvent *event);
    QPointer<RichTextFieldBasic> m_field;
    QPointer<RichEditingController> m_controller;
    MessageActionsMixin &m_actions;
    bool m_enterSends;
};

/// Keeps the field in step with the sender holder: the conversation's draft on first show and
/// on each conversation change (caret at its end), focus on mode changes and on entering the
/// area page, an emptied field when a bot command finished.
class SendBarListener final : public QObject {
    Q_OBJECT
public:
    SendBarListener(QWidget *bar, SendBarTextField *field, RichEditingController &controller, SenderBloc &sender,
                    AppFocusCubit *focus, NavBloc *nav, QObject *parent = nullptr);
    void requestFocus();

private:
    void onState(const SenderState &previous, const SenderState &current);
    void loadDraft();
    QPointer<QWidget> m_bar;
    QPointer<SendBarTextField> m_field;
    QPointer<RichEditingController> m_controller;
    QPointer<SenderBloc> m_sender;
    QPointer<AppFocusCubit> m_focus;
};

/// Its child over the focus underline: light while the focus is inside the child (and until
/// the first focus change), dark otherwise.
class SendBarLodashSwitcher final : public QWidget {
    Q_OBJECT
public:
    explicit SendBarLodashSwitcher(QWidget *child, QWidget *parent = nullptr);
    [[nodiscard]] bool focusNotifier() const { return m_focusNotifier; }

private:
    QWidget *m_child;
    QWidget *m_lodash;
    bool m_focusNotifier = true;
};

/// The field's scroll view: at most 96 px high, with an always-visible scrollbar on the right
/// that keeps the caret in view.
class SendBarScrollView final : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kLimit = 96;
    SendBarScrollView(QWidget *content, QWidget *parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }
    void ensureCaretVisible(RichTextFieldBasic *field);
};

/// The music-bot hint: a small dark box with its one-line text and a close icon.
class SendBarTooltip final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("点播后会自动切换你当前所在语音频道中正在播放的音乐");
    explicit SendBarTooltip(QWidget *parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void closeClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] QRect closeRect() const;
};

/// The music-bot hint over an area's send bar while the guide step is at most 2 and the
/// composer is in music mode; its close icon (or a channel change) counts as a dismissal.
class SendBarTooltipSwitcher final : public QWidget {
    Q_OBJECT
public:
    SendBarTooltipSwitcher(SenderBloc &sender, OnBoardCubit *onBoard, QWidget *parent = nullptr);
    [[nodiscard]] bool showsHint() const { return m_shown; }
    /// Counts as seen when in music mode.
    void dismissTooltip();
    [[nodiscard]] QSize sizeHint() const override;

private:
    void update_();
    QPointer<SenderBloc> m_sender;
    QPointer<OnBoardCubit> m_onBoard;
    SendBarTooltip *m_tooltip;
    bool m_shown = false;
};

/// The normal send bar: the field (hint, page controller) with its keys and listener, the caret
/// divider, the slow-mode and tags slots, and the buttons.
class SendBar final : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString hintText;
        QString baseHint;
        bool showMusicBot = false;
        bool mentionsEnabled = false;
        RichEditingController *controller = nullptr; ///< required
        SenderBloc *sender = nullptr;                ///< required
        AppFocusCubit *focus = nullptr;
        NavBloc *nav = nullptr;
        /// The send actions' outside parts; the sender, focus and view are filled in here.
        MessageActionsContext actions;
        /// The current route ("" without navigation).
        std::function<QString()> route;
        /// The page's area holder (null in a direct chat) and rich editor holder (none: no pane).
        AreaBloc *area = nullptr;
        RichEditorBloc *editor = nullptr;
        /// Called once the bar is built: the page hooks its own listeners to the bar's field.
        std::function<void(SendBar &bar)> attach;
    };

    explicit SendBar(Props props, QWidget *parent = nullptr);
    ~SendBar() override;

    void setHintText(const QString &hint);
    /// The hint the rich editor opens with (the channel or person hint in text mode).
    void setBaseHint(const QString &hint) { m_props.baseHint = hint; }
    [[nodiscard]] const QString &baseHint() const { return m_props.baseHint; }
    [[nodiscard]] SendBarTextField *textField() const { return m_field; }
    [[nodiscard]] RichTextFieldBasic *field() const;
    [[nodiscard]] MessageActionsMixin &actions() { return *m_actions; }
    [[nodiscard]] bool dividerShown() const { return m_dividerShown; }
    [[nodiscard]] SendBarScrollView *scrollView() const { return m_scroll; }

private:
    void onTextChanged();
    Props m_props;
    /// The page owns the controller and may let it go before its children.
    QPointer<RichEditingController> m_controller;
    std::unique_ptr<MessageActionsMixin> m_actions;
    SendBarTextField *m_field = nullptr;
    SendBarScrollView *m_scroll = nullptr;
    QWidget *m_divider = nullptr;
    QVariantAnimation m_dividerFade;
    bool m_dividerShown = false;
    QString m_lastText;
    int m_listenerId = 0;
};

} // namespace zeph
