#pragma once

#include <QString>

namespace zeph {

/// "512 B", "1.50 KB", "3 MB": units of 1024 up to PB, two decimals unless the quotient is whole.
[[nodiscard]] QString fileSizeText(qint64 bytes);

/// A double as text in its shortest round-trip form, always with a fractional part ("384.0").
[[nodiscard]] QString doubleText(double value);

} // namespace zeph
