#pragma once

#include "uikit/inputs/caps_lock_source.h"
#include "uikit/inputs/password_field_frame.h"
#include "uikit/inputs/text_input_frame.h"

#include <functional>

namespace ui {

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

} // namespace ui
