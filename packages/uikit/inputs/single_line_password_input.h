#pragma once

#include "uikit/inputs/caps_lock_source.h"
#include "uikit/inputs/password_field_frame.h"
#include "uikit/inputs/text_input_frame.h"

#include <functional>

namespace ui {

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
