#pragma once

#include <QString>

#include <optional>

namespace zeph {

namespace StringBase64Extensions {
/// Standard Base64 with padding of the UTF-8 bytes.
[[nodiscard]] QString encodeToBase64(const QString &text);
/// nullopt for malformed Base64 or bytes that are not UTF-8.
[[nodiscard]] std::optional<QString> decodeFromBase64(const QString &base64);
} // namespace StringBase64Extensions

} // namespace zeph
