#pragma once

#include <QString>

namespace error_reporting {

/// Replaces the values of secret-looking fields ("signature", "token", "password", "secret",
/// "authorization", "cookie", in key=value, key: value and JSON forms) and of URL credentials
/// with "[Filtered]".
[[nodiscard]] QString scrubSecrets(const QString &text);

} // namespace error_reporting
