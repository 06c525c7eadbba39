#include "http_api/redaction.h"

#include "json_qt/json_qt.h"

#include <QUrlQuery>

namespace http_api {

namespace {

using json_qt::Json;

// Secret whichever way they travel.
const QStringList kSecretKeys = {QStringLiteral("signature"), QStringLiteral("password"),
                                 QStringLiteral("smsCode"), QStringLiteral("mobileAuthToken"),
                                 QStringLiteral("token"), QStringLiteral("playToken"),
                                 QStringLiteral("sign"), QStringLiteral("signPid"),
                                 // The captcha's pass, sent with an SMS request.
                                 QStringLiteral("ticket"), QStringLiteral("randStr")};
// In what the client sends, the typed password or SMS code (or an automatic sign-in's signature),
// and the phone an SMS-confirmed request names (an area transfer's body).
const QStringList kTypedCodeKeys = {QStringLiteral("code"), QStringLiteral("phone")};
const QStringList kSecretQueryKeys = kSecretKeys + kTypedCodeKeys;

void maskJson(Json &value, Redaction::Side side)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (Redaction::isSecretKey(QString::fromStdString(it.key()), side) && !it.value().is_null()) {
                it.value() = Redaction::kMask.toStdString();
            } else {
                maskJson(it.value(), side);
            }
        }
    } else if (value.is_array()) {
        for (auto &item : value) {
            maskJson(item, side);
        }
    }
}

} // namespace

TransportError::TransportError(Kind kind, const QString &message)
    : std::runtime_error(message.toStdString())
    , m_kind(kind)
{
}

QString headerValue(const HeaderList &headers, const QString &name)
{
    for (const auto &header : headers) {
        if (header.first == name) {
            return header.second;
        }
    }
    return {};
}

bool Redaction::isSecretHeader(const QString &name)
{
    return name.compare(QLatin1String("zeph_signature"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Wendro-Signature"), Qt::CaseInsensitive) == 0;
}

bool Redaction::isSecretKey(const QString &key, Side side)
{
    return kSecretKeys.contains(key) || (side == Side::request && kTypedCodeKeys.contains(key));
}

QString Redaction::url(const QUrl &url)
{
    if (!url.hasQuery()) {
        return url.toString(QUrl::FullyEncoded);
    }
    QUrlQuery query(url);
    QUrlQuery masked;
    for (const auto &item : query.queryItems(QUrl::FullyEncoded)) {
        const QString key = QUrl::fromPercentEncoding(item.first.toUtf8());
        masked.addQueryItem(item.first, kSecretQueryKeys.contains(key) ? kMask : item.second);
    }
    QUrl copy(url);
    copy.setQuery(masked);
    return copy.toString(QUrl::FullyEncoded);
}

HeaderList Redaction::headers(const HeaderList &headers)
{
    HeaderList result;
    result.reserve(headers.size());
    for (const auto &header : headers) {
        result.append({header.first, isSecretHeader(header.first) ? kMask : header.second});
    }
    return result;
}

QByteArray Redaction::body(const QByteArray &body, Side side)
{
    auto parsed = json_qt::parse(body);
    if (!parsed) {
        // Too deep to walk, so too deep to mask: none of it is shown.
        return json_qt::nestedTooDeep(body) ? QByteArrayLiteral("<body nested too deep to show>") : body;
    }
    maskJson(*parsed, side);
    return json_qt::dumpBytes(*parsed);
}

QString Redaction::bodyHint(const QByteArray &body, Side side, qsizetype limit)
{
    QByteArray redacted = Redaction::body(body, side);
    if (redacted.size() > limit) {
        redacted.truncate(limit);
    }
    // A cut inside a multi-byte character becomes a replacement character, never bad UTF-8.
    return QString::fromUtf8(redacted);
}

} // namespace http_api
