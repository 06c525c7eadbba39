#pragma once

#include "ui/inputs/caps_lock_source.h"
#include "ui/inputs/text_input_frame.h"

#include <QPointer>
#include <QRegularExpression>

#include <functional>

namespace ui {

class EyeIcon;
class FixedIcon;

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

struct PasswordInputProps {
    QString hintText;
    bool isError = false;
    std::function<void(const QString &)> onSubmitted;
    std::function<void()> onBlur;
    TextEditingController *controller = nullptr;
    /// The caps-lock state the owner provides (not owned).
    CapsLockSource *capsLock = nullptr;
};

/// The boxed password input of the sign-in window.
class PasswordInput : public PasswordFieldFrame {
    Q_OBJECT
public:
    explicit PasswordInput(PasswordInputProps props, QWidget *parent = nullptr);
    void setError(bool isError);
    [[nodiscard]] InputLook look() const override;

protected:
    void onFocusChange(bool focused) override;

private:
    PasswordInputProps m_props;
};

struct SingleLinePasswordInputProps {
    QString hintText;
    bool isError = false;
    std::function<void(const QString &)> onSubmitted;
    std::function<void(const QString &)> onChanged;
    std::function<void(bool)> onFocusChanged;
    CapsLockSource *capsLock = nullptr;
};

/// The underlined password input of the account pages; it keeps its text itself and reports it
/// through `onChanged`.
class SingleLinePasswordInput : public PasswordFieldFrame {
    Q_OBJECT
public:
    explicit SingleLinePasswordInput(SingleLinePasswordInputProps props, QWidget *parent = nullptr);
    void setError(bool isError);
    [[nodiscard]] InputLook look() const override;

protected:
    void onFocusChange(bool focused) override;

private:
    SingleLinePasswordInputProps m_props;
};

} // namespace ui
