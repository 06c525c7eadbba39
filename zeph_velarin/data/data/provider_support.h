#pragma once

#include "http_api/api_response.h"
#include "json_qt/json_qt.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace zeph::providers {

/// Runs one REST call and turns a thrown transport or envelope failure into a failed response
/// (no message; the failure is logged), so providers hand out their neutral values instead of
/// raising.
QCoro::Task<http_api::ApiResponse> guarded(std::function<QCoro::Task<http_api::ApiResponse>()> call);
/// The same, for callers that tell "no reply" (server unreachable, envelope undecodable) from a
/// reply that failed: none then.
QCoro::Task<std::optional<http_api::ApiResponse>> tryCall(std::function<QCoro::Task<http_api::ApiResponse>()> call);

/// The response's data when it succeeded and carried some; null otherwise.
[[nodiscard]] json_qt::Json okData(const http_api::ApiResponse &response);

/// Reports malformed server data once per key and run (elements are skipped, never thrown).
void reportMalformed(const QString &key, const QString &detail);

/// The MD5 digest of the UTF-8 bytes as 32 lower-case hex characters.
[[nodiscard]] QString md5Hex(const QString &text);

/// PathService::safePathSegment: the one rule for every folder or file named by a server id.
[[nodiscard]] QString safePathSegment(const QString &id);

/// The signed-in user's uid and signature, read at each call.
[[nodiscard]] QString currentUid();
[[nodiscard]] QString currentSignature();

} // namespace zeph::providers
