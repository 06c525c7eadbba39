#pragma once

#include "uikit/inputs/text_input_frame.h"

#include <functional>

namespace ui {

/// What the phone and code inputs take from their owner; each input uses the fields its form has.
struct DigitInputProps {
    QString hintText;
    bool isError = false;
    TextEditingController *controller = nullptr;
    std::function<void(const QString &)> onChanged;
    std::function<void(const QString &)> onSubmitted;
    std::function<void()> onBlur;
    std::function<void(bool)> onFocusChanged;
    /// Seconds left of the resend countdown; negative while none runs (code inputs).
    int count = -1;
    std::function<void()> onGetCode;
};

/// Base of the four digit-only inputs: digits first, then the length limit.
class DigitInputFrame : public TextInputFrame {
    Q_OBJECT
public:
    void setError(bool isError);

protected:
    DigitInputFrame(InputFrameGeometry geometry, DigitInputProps props, int maxLength, QWidget *parent);
    void onFocusChange(bool focused) override;
    DigitInputProps m_props;
};

} // namespace ui
