#pragma once

#include "json_qt/json_qt.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// The reading rules shared by every pushed payload. Each throws SocketPayloadError naming the
/// key when the value breaks the rule.
namespace zeph::payload_fields {

using json_qt::Json;

/// The body text as a JSON object; anything else fails.
[[nodiscard]] Json objectFromText(const QString &text);
/// Must be a string.
[[nodiscard]] QString requiredText(const Json &map, const char *key);
/// Missing or null: ""; otherwise must be a string.
[[nodiscard]] QString textOrEmpty(const Json &map, const char *key);
/// Missing or null: nothing; otherwise must be a string.
[[nodiscard]] std::optional<QString> optionalText(const Json &map, const char *key);
/// Must be true or false.
[[nodiscard]] bool requiredFlag(const Json &map, const char *key);
/// Missing or null: false; otherwise must be true or false.
[[nodiscard]] bool flagOrFalse(const Json &map, const char *key);
/// A required text read as a decimal integer, -1 when it is not one.
[[nodiscard]] qint64 decimalTimeText(const Json &map, const char *key);
/// Must be an array of strings.
[[nodiscard]] QStringList requiredTextList(const Json &map, const char *key);
/// Missing or null: 0; otherwise must be a number, truncated (and clamped) to an integer.
[[nodiscard]] qint64 wholeNumberOrZero(const Json &map, const char *key);
/// Must be an integer that fits.
[[nodiscard]] qint64 requiredInteger(const Json &map, const char *key);
/// Must be an array of integers.
[[nodiscard]] QList<int> requiredIntegerList(const Json &map, const char *key);

} // namespace zeph::payload_fields

/// Defines a record's `fromJson` as `fromMap` of the decoded object.
#define ZEPH_SOCKET_RECORD_FROM_JSON(Record)                                                                          \
    Record Record::fromJson(const QString &text) { return fromMap(zeph::payload_fields::objectFromText(text)); }
