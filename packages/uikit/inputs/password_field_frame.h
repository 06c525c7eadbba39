#pragma once

#include "uikit/inputs/caps_lock_source.h"
#include "uikit/inputs/text_input_frame.h"

#include <QPointer>
#include <QRegularExpression>

namespace ui {

class EyeIcon;

/// The characters a password may hold: ASCII letters, digits, underscore and 27 symbols.
[[nodiscard]] const QRegularExpression &passwordCharacterPattern();

/// What both password inputs share: the character rule, 30 characters at most, the "•" mask,
/// no cut or copy, and at the right end the caps-lock sign (while caps lock is on) and the eye.
class PasswordFieldFrame : public TextInputFrame {
    Q_OBJECT
public:
    [[nodiscard]] bool isPasswordVisible() const { return m_visible; }
    /// Shows the password in clear (true) or masked; the eye button calls it.
    void toggle(bool visible);
    [[nodiscard]] bool isCapsLockSignShown() const;
    [[nodiscard]] EyeIcon *eye() const { return m_eye; }

protected:
    PasswordFieldFrame(InputFrameGeometry geometry, CapsLockSource *capsLock, QWidget *parent);

private:
    void updateCapsLock();
    QPointer<CapsLockSource> m_capsLock;
    QWidget *m_capsSign = nullptr;
    EyeIcon *m_eye = nullptr;
    bool m_visible = false;
};

} // namespace ui
