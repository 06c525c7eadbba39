#pragma once

#include "ui/pages/chat/send_bar/message_actions_mixin.h"
#include "ui/pages/chat/send_bar/send_bar_scroll_view.h"
#include "ui/pages/chat/send_bar/send_bar_slots.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <memory>

namespace zeph {

class AppFocusCubit;
class AreaBloc;
class MainBlocsProvider;
class NavBloc;
class RichEditingController;
class RichEditorBloc;
class RichTextFieldBasic;
class SendBarTextField;
class SenderBloc;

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
        /// The views the builder puts in the bar's places (empty ones: the bar's simple forms).
        SendBarSlots pieces;
        /// The main window's holders the bar sits under; null where there is none.
        MainBlocsProvider *tree = nullptr;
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
