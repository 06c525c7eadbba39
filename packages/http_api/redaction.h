#pragma once

#include "http_api/http_types.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace http_api {

/// Secrets never reach a log line or an error report: these helpers blank them.
class Redaction {
public:
    static inline const QString kMask = QStringLiteral("***");

    /// The URL text with the values of secret query keys (code, phone, password, signature,
    /// token, the share channel's sign, ...) replaced by the mask.
    [[nodiscard]] static QString url(const QUrl &url);
    /// The headers with the values of the signature headers masked.
    [[nodiscard]] static HeaderList headers(const HeaderList &headers);
    /// Which way a body travelled: what is secret depends on it. A "code" the client sends is
    /// the typed password or SMS code (or the signature of an automatic sign-in); a "code" in an
    /// answer is the envelope's result code or a record's public code, which a reader needs.
    enum class Side { request, answer };

    /// A JSON body with the values of that side's secret keys masked at any depth; a body that
    /// is not JSON is returned unchanged.
    [[nodiscard]] static QByteArray body(const QByteArray &body, Side side);
    /// `body` redacted and cut to at most `limit` bytes (for report hints).
    [[nodiscard]] static QString bodyHint(const QByteArray &body, Side side, qsizetype limit = 1024);

    [[nodiscard]] static bool isSecretHeader(const QString &name);
    [[nodiscard]] static bool isSecretKey(const QString &key, Side side);
};

} // namespace http_api
