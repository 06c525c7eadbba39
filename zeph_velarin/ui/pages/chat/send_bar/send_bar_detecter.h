#pragma once

#include "ui/pages/chat/send_bar/message_actions_mixin.h"

#include <QPointer>

namespace zeph {

class RichEditingController;
class RichTextFieldBasic;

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

} // namespace zeph
