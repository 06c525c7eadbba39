#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>
#include <stdexcept>

namespace http_api {

/// Header names and values in sending order (a map would lose the order the server expects).
using HeaderList = QList<QPair<QString, QString>>;

/// The value of the first header with that exact name, "" when missing.
[[nodiscard]] QString headerValue(const HeaderList &headers, const QString &name);

/// One request as it crosses to the worker: a plain value.
struct HttpRequest {
    QString method; ///< "GET", "POST", "PUT", "PATCH", "DELETE"
    QUrl url;
    HeaderList headers;
    std::optional<QByteArray> body; ///< UTF-8 text, absent for no body
    bool disabledKeepAlive = false;
};

/// One answer: status, body and the request it answers.
struct HttpResponse {
    int statusCode = 0;
    QByteArray body;
    std::optional<HttpRequest> request;
};

/// The exchange itself failed (no route, refused, closed early, timed out); never an HTTP status.
class TransportError : public std::runtime_error {
public:
    enum class Kind { network, timeout };
    TransportError(Kind kind, const QString &message);
    [[nodiscard]] Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace http_api

Q_DECLARE_METATYPE(http_api::HttpResponse)
