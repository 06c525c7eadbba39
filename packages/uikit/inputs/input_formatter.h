#pragma once

#include "uikit/inputs/input_character_limitation.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <functional>
#include <optional>

namespace ui {

/// A text with its cursor position (in UTF-16 units).
struct TextEditValue {
    QString text;
    int cursor = 0;
    friend bool operator==(const TextEditValue &, const TextEditValue &) = default;
};

/// One edit as a formatter sees it: the text before, the text proposed, and whether something was
/// selected before the edit.
struct TextEditStep {
    TextEditValue before;
    TextEditValue proposed;
    bool hadSelection = false;
};

/// Turns a proposed edit into the text to keep; none refuses the edit (the text stays as before).
using InputFormatter = std::function<std::optional<TextEditValue>(const TextEditStep &step)>;

/// The input formatters shared by every text input.
class InputFormatters {
public:
    /// Removes line breaks.
    [[nodiscard]] static InputFormatter stripLineBreaks();
    /// Keeps at most `maxLength` user-perceived characters: refuses a lengthening edit of a full text
    /// with nothing selected, otherwise keeps the first `maxLength` characters.
    [[nodiscard]] static InputFormatter lengthLimit(int maxLength);
    /// Keeps only the characters matching `singleCharacter` (a one-character pattern).
    [[nodiscard]] static InputFormatter allow(const QRegularExpression &singleCharacter);
    [[nodiscard]] static InputFormatter digitsOnly();
    [[nodiscard]] static InputFormatter alphanumericsOnly();
    /// The filters of the general single-line inputs, in their order: line breaks, length, characters.
    [[nodiscard]] static QList<InputFormatter> singleLine(int maxLength, InputCharacterLimitation limitation);

    /// Runs `formatters` in order; none when one of them refused.
    [[nodiscard]] static std::optional<TextEditValue> apply(const QList<InputFormatter> &formatters,
                                                            const TextEditStep &step);
};

} // namespace ui
