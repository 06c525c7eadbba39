#include "uikit/inputs/input_formatter.h"

#include "uikit/inputs/text_length.h"

namespace ui {

namespace {

// Keeps the characters `keep` accepts; the cursor stays after the same kept characters.
TextEditValue filterCharacters(const TextEditValue &value, const std::function<bool(QStringView)> &keep)
{
    TextEditValue result;
    const QString &text = value.text;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QStringView character = QStringView(text).mid(i, width);
        if (keep(character)) {
            result.text += character;
            if (i < value.cursor) {
                result.cursor += int(width);
            }
        }
        i += width;
    }
    return result;
}

} // namespace

InputFormatter InputFormatters::stripLineBreaks()
{
    return [](const TextEditStep &step) -> std::optional<TextEditValue> {
        return filterCharacters(step.proposed, [](QStringView c) {
            return c != u"\n" && c != u"\r" && c != QStringView(u"\u2028") && c != QStringView(u"\u2029");
        });
    };
}

InputFormatter InputFormatters::lengthLimit(int maxLength)
{
    return [maxLength](const TextEditStep &step) -> std::optional<TextEditValue> {
        if (maxLength <= 0) {
            return step.proposed;
        }
        const int proposedLength = charLength(step.proposed.text);
        if (proposedLength <= maxLength) {
            return step.proposed;
        }
        const int beforeLength = charLength(step.before.text);
        if (beforeLength == maxLength && !step.hadSelection) {
            return std::nullopt;
        }
        TextEditValue kept{leftChars(step.proposed.text, maxLength), 0};
        kept.cursor = std::min<int>(step.proposed.cursor, int(kept.text.size()));
        return kept;
    };
}

InputFormatter InputFormatters::allow(const QRegularExpression &singleCharacter)
{
    return [singleCharacter](const TextEditStep &step) -> std::optional<TextEditValue> {
        return filterCharacters(step.proposed, [&singleCharacter](QStringView c) {
            return singleCharacter.match(c).hasMatch();
        });
    };
}

InputFormatter InputFormatters::digitsOnly()
{
    static const QRegularExpression digit(QStringLiteral("^[0-9]$"));
    return allow(digit);
}

InputFormatter InputFormatters::alphanumericsOnly()
{
    static const QRegularExpression alnum(QStringLiteral("^[a-zA-Z0-9]$"));
    return allow(alnum);
}

QList<InputFormatter> InputFormatters::singleLine(int maxLength, InputCharacterLimitation limitation)
{
    QList<InputFormatter> list{stripLineBreaks()};
    if (maxLength > 0) {
        list << lengthLimit(maxLength);
    }
    if (limitation == InputCharacterLimitation::digitsOnly) {
        list << digitsOnly();
    } else if (limitation == InputCharacterLimitation::alphanumericsOnly) {
        list << alphanumericsOnly();
    }
    return list;
}

std::optional<TextEditValue> InputFormatters::apply(const QList<InputFormatter> &formatters, const TextEditStep &step)
{
    TextEditStep current = step;
    for (const auto &formatter : formatters) {
        auto next = formatter(current);
        if (!next) {
            return std::nullopt;
        }
        current.proposed = *next;
    }
    return current.proposed;
}

} // namespace ui
