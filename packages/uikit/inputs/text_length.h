#pragma once

#include <QString>

namespace ui {

/// Lengths of user text in user-perceived characters (grapheme clusters): a Chinese character,
/// a letter with combining marks or an emoji sequence counts 1.
[[nodiscard]] int charLength(const QString &text);
/// The first `count` user-perceived characters of `text`.
[[nodiscard]] QString leftChars(const QString &text, int count);
/// The counter text: length, "/" and maximum without spaces ("3/20").
[[nodiscard]] QString counterText(const QString &text, int maxLength);

} // namespace ui
