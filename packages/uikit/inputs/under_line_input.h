#pragma once

#include "uikit/inputs/input_character_limitation.h"
#include "uikit/inputs/text_input_frame.h"

#include <functional>

namespace ui {

struct UnderLineInputProps {
    QString hintText;
    bool disabled = false;
    std::function<void()> onFocusLost;
    /// The owner's controller (not owned); none makes the input use its own.
    TextEditingController *controller = nullptr;
    std::function<void(const QString &)> onChanged;
    int maxLength = 0;
    std::optional<QColor> lineColor;
    std::function<void(const QString &)> onSubmitted;
    bool showCounter = false;
    bool lightDialog = false;
    InputCharacterLimitation characterLimitation = InputCharacterLimitation::none;
};

/// A line of text over a 2-pixel rule, with an optional counter at the right end, a read-only
/// disabled mode and the colours of light dialogs.
class UnderLineInput : public TextInputFrame {
    Q_OBJECT
public:
    explicit UnderLineInput(UnderLineInputProps props, QWidget *parent = nullptr);
    [[nodiscard]] InputLook look() const override;

protected:
    void onFocusChange(bool focused) override;

private:
    UnderLineInputProps m_props;
};

} // namespace ui
