#pragma once

#include <QString>

namespace zeph {

/// A floating-point number in its shortest round-trip decimal form, always with a fraction
/// part ("25.0", "30.67484662576687"); exponent form below 1e-6 and from 1e21 on.
[[nodiscard]] QString shortestDecimalText(double value);

} // namespace zeph
