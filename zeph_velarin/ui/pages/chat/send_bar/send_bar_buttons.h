#pragma once

#include "ui/interaction/interactive_view.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace zeph {

class MessageActionsMixin;
class RichEditingController;

/// The bar's icon buttons; each kind has its tooltip label and icon.
enum class SendBarButtonKind { file, emoji, send, robot, openRichEditor, closeRichEditor };

/// A 24-px icon with its label as a tooltip; `closeRichEditor` is drawn dimmer.
class SendBarButton : public ui::InteractiveView {
    Q_OBJECT
public:
    SendBarButton(SendBarButtonKind kind, std::function<void()> onTap, QWidget *parent = nullptr);
    [[nodiscard]] SendBarButtonKind kind() const { return m_kind; }
    [[nodiscard]] static QString label(SendBarButtonKind kind);
    [[nodiscard]] static QString icon(SendBarButtonKind kind);
    [[nodiscard]] QSize sizeHint() const override { return {24, 24}; }
    /// Runs the tap action as a click would.
    void click();

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    SendBarButtonKind m_kind;
    std::function<void()> m_onTap;
};

/// The send button: submits the field's text, then runs the after-send action when given.
class SendButton final : public SendBarButton {
    Q_OBJECT
public:
    SendButton(MessageActionsMixin &actions, RichEditingController &controller, std::function<void()> afterSend = {},
               QWidget *parent = nullptr);
};

/// The send button, a 10-px gap, the other buttons 10 px apart, and 16 px at the end.
class SenderButtons final : public QWidget {
    Q_OBJECT
public:
    SenderButtons(QWidget *sendButton, const QList<QWidget *> &buttons, QWidget *parent = nullptr);
};

/// A tag chip: its children and a small dismiss icon on a dark grey background.
class SendBarTag final : public QWidget {
    Q_OBJECT
public:
    SendBarTag(const QList<QWidget *> &children, std::function<void()> onDismiss, QWidget *parent = nullptr);
    void dismiss();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> m_onDismiss;
};

/// A 180 x 34 row of an add-on menu's item, its children spread to both ends.
class SendBarItemContainer final : public QWidget {
    Q_OBJECT
public:
    explicit SendBarItemContainer(const QList<QWidget *> &children, QWidget *parent = nullptr);
};

} // namespace zeph
