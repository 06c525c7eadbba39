#pragma once

#include "json_qt/json_qt.h"

#include <QString>

namespace zeph::login_text {

/// "138****0001": log lines name an account without giving its number away. Texts of other
/// lengths keep only their first three and last four characters, or become "****".
[[nodiscard]] QString maskPhone(const QString &phone);
/// "<redacted>" for a non-empty secret, "" for an empty one: text forms show whether a
/// secret is there, never what it is.
[[nodiscard]] QString redact(const QString &secret);
/// "true" or "false", as the states' text forms write a flag.
[[nodiscard]] QString flagText(bool value);
/// The string under `key` of a reply, or "" when it is missing or not a string.
[[nodiscard]] QString stringField(const json_qt::Json &json, const char *key);

} // namespace zeph::login_text
