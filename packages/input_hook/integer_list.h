#pragma once

#include <QList>
#include <QVariant>

#include <optional>

namespace input_hook {

/// An event list as the hook channels carry it: a list of at least `minimumSize` items, every
/// one an integer that fits an `int`. Anything else (another type, a short list, text, a
/// number with a fraction, a value too large) gives nothing.
[[nodiscard]] std::optional<QList<int>> integerList(const QVariant &event, int minimumSize);

} // namespace input_hook
